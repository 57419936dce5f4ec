#pragma once

#include <string>

#include "engine/core/event.hpp"

namespace moraine {

// The game's side of the social network's SDK.
class IFacebookController {
public:
    virtual ~IFacebookController() = default;

    virtual void SendPurchaseEvent(float price, std::string currency) = 0;
    virtual void SendLevelEvent(int level) = 0;
    virtual void Init() = 0;
    virtual void TryInit() = 0;
    virtual void SendTutorialEnd() = 0;

    engine::Event<> FBInit;
};

// For builds without the SDK.
class MoqFacebookController final : public IFacebookController {
public:
    void SendPurchaseEvent(float, std::string) override {}
    void SendLevelEvent(int) override {}
    void Init() override {}
    void TryInit() override {}
    void SendTutorialEnd() override {}
};

}  // namespace moraine
