/*
 * Keeps pointers to three services in a scene component; they are null until Construct runs, and
 * the component does not own them.
 */
#pragma once

#include "engine/scene/component.hpp"
#include "foundation/logger.hpp"

namespace moraine {

class IStatisticController;
class IUserController;

// The application's own scene object. It only holds references.
class CoreApplication : public engine::Component {
public:
    // The arguments are kept by address, so the three objects must outlive this component.
    void Construct(IStatisticController& statisticController, IUserController& userController,
                   ILogger<CoreApplication>& logger) {
        _statisticController = &statisticController;
        _userController = &userController;
        _logger = &logger;
    }

private:
    IStatisticController* _statisticController = nullptr;
    IUserController* _userController = nullptr;
    ILogger<CoreApplication>* _logger = nullptr;
};

}  // namespace moraine
