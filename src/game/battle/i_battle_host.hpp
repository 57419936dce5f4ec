#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/type_id.hpp"
#include "game/battle/i_system.hpp"
#include "game/board/cards/card_model.hpp"

namespace moraine {

struct MoraineSystemModel;

using SystemList = std::vector<std::unique_ptr<ISystem>>;

// What the battle needs of the scene in which it plays.
class IBattleHost {
public:
    virtual ~IBattleHost() = default;

    virtual const MoraineSystemModel& SystemModel() const = 0;
    // The board's lap counter.
    virtual engine::Reactive<int>& Round() = 0;
    // An offer from the level's card dealer.
    virtual std::vector<CardModel> SelectMultipleCards(int count, int commonProbability, int epicProbability,
                                                       int legendaryProbability) = 0;
    virtual const SystemList& Systems() const = 0;

    // The first system that is a `T`, or null.
    template <class T>
    T* GetSystem() const {
        for (const auto& system : Systems()) {
            if (auto* match = dynamic_cast<T*>(system.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    T& RequireSystem() const {
        T* system = GetSystem<T>();
        if (!system) {
            throw std::logic_error("The scene has no " + std::string(engine::TypeName<T>()));
        }
        return *system;
    }
};

}  // namespace moraine
