/*
 * Declares the controller that game code hands its events to. It holds references to services
 * owned elsewhere, which must outlive it, and owns just the sender, which Init creates. Init
 * therefore has to run before SendEvent can deliver anything.
 */
#pragma once

#include <memory>
#include <string>

#include "analytics/i_statistic_controller.hpp"
#include "engine/core/scope.hpp"
#include "foundation/logger.hpp"

namespace engine {
class Platform;
}

namespace moraine {

class ISendTimer;
class IServerController;
class IStatisticSender;
class StatisticDataAccess;
class StatisticEndpoint;
class StatisticErrorsController;
class StatisticEventsPool;
class StatisticSender;

// Counts runs and sessions, detects the first run, and owns the sender.
class StatisticController : public IStatisticController, public engine::Scope {
public:
    // Name and extension are joined to "database.bytes" in the platform's data folder; changing
    // either leaves the events stored so far behind in the old file.
    static constexpr const char* DataBaseName = "database";
    static constexpr const char* DataBaseExtension = ".bytes";

    StatisticController(StatisticDataAccess& statisticDataAccess, IServerController& serverController,
                        engine::Lazy<StatisticErrorsController> statisticErrorsController,
                        StatisticEventsPool& statisticEventsPool, ILogger<StatisticSender>& senderLogger,
                        StatisticEndpoint& endpoint, ISendTimer& timer, engine::Platform& platform);
    // Defined in the source file, since the sender's type is incomplete here and unique_ptr needs
    // it whole to delete it.
    ~StatisticController() override;

    void ApplicationStart(bool /*editorTest*/) override {}
    // False until Init has run, also on a first run.
    bool IsInstall() const override { return _isInstall; }
    void SendEvent(std::unique_ptr<BaseStatisticEvent> event) override;
    void Init() override;

private:
    std::string InitDatabase() const;
    void ReportError(const std::string& message, const std::string& stack, engine::LogLevel level);

    StatisticDataAccess& _statisticDataAccess;
    IServerController& _serverController;
    engine::Lazy<StatisticErrorsController> _statisticErrorsController;
    StatisticEventsPool& _statisticEventsPool;
    ILogger<StatisticSender>& _senderLogger;
    StatisticEndpoint& _endpoint;
    ISendTimer& _timer;
    engine::Platform& _platform;
    bool _isInstall = false;
    // Declared last and so destroyed first: the sender joins its thread while the other members
    // still exist.
    std::unique_ptr<IStatisticSender> _statisticSender;  // none before `Init`
};

}  // namespace moraine
