#pragma once

#include <string>

namespace moraine {

// Reports the player's milestones to the attribution service.
class IAppsFlyerController {
public:
    virtual ~IAppsFlyerController() = default;

    virtual void SendBankShowEvent() = 0;
    virtual void SendBankMoreEvent() = 0;
    virtual void SendBankOpenEvent() = 0;
    // `level` is the number of levels completed before the one that starts.
    virtual void SendLevelStartEvent(int level) = 0;
    virtual void SendLevelWinEvent(int level) = 0;
    virtual void SendPurchaseEvent(float value, const std::string& currency, const std::string& id) = 0;
    virtual std::string GetGpsAdid() const = 0;
    virtual void SendVirtualPurchaseEvent() = 0;
    virtual void SendTutorialEndEvent() = 0;
};

// For builds without the service.
class MoqAppsflyerController final : public IAppsFlyerController {
public:
    void SendBankShowEvent() override {}
    void SendBankMoreEvent() override {}
    void SendBankOpenEvent() override {}
    void SendLevelStartEvent(int) override {}
    void SendLevelWinEvent(int) override {}
    void SendPurchaseEvent(float, const std::string&, const std::string&) override {}
    std::string GetGpsAdid() const override { return {}; }
    void SendVirtualPurchaseEvent() override {}
    void SendTutorialEndEvent() override {}
};

}  // namespace moraine
