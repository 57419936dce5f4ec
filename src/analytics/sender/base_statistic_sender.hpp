#pragma once

#include <string>

#include "analytics/sender/statistic_endpoint.hpp"
#include "engine/core/task.hpp"

namespace moraine {

// Takes post bodies to the statistics server.
class IStatisticSender {
public:
    virtual ~IStatisticSender() = default;

    // Queues the event and returns at once. Any thread.
    virtual void Execute(std::string eventType, std::string eventData) = 0;
    // Posts without storing; true when the server accepted.
    virtual engine::Task<bool> SendDeleteEventToServer(std::string eventName, std::string postData) = 0;
    // Closes the store.
    virtual void Disconnect() = 0;
    virtual void SetActive(bool activate) = 0;
    // The types of the stored events, joined by commas.
    virtual std::string GetAllEventTypesFromDatabase() = 0;
};

// A sender that sends nothing.
class BaseStatisticSender : public IStatisticSender {
public:
    explicit BaseStatisticSender(StatisticEndpoint& endpoint) : _endpoint(endpoint) {}

    void Execute(std::string, std::string) override {}
    engine::Task<bool> SendDeleteEventToServer(std::string, std::string) override { co_return false; }
    void Disconnect() override {}
    void SetActive(bool activate) final { _endpoint.IsActive = activate; }
    std::string GetAllEventTypesFromDatabase() override { return {}; }

protected:
    StatisticEndpoint& _endpoint;
};

}  // namespace moraine
