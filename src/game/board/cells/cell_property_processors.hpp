/*
 * Declares the handlers that run a cell's content, behind one interface, with a base class for
 * what they share. A caller needs only ProcessAsync; the handler itself narrows the generic
 * content to the model it understands.
 */
#pragma once

#include <memory>

#include "engine/core/task.hpp"
#include "game/board/level/cell_property.hpp"

namespace moraine {

class MoraineCoreSceneController;
class MoraineLevelData;
class ViewManager;

// Runs the content of one landing.
class ICellPropertyProcessor {
public:
    // Virtual because handlers are owned and deleted through a pointer to this interface.
    virtual ~ICellPropertyProcessor() = default;
    // The pointer is taken by value so that the coroutine keeps the content alive across its
    // waits.
    virtual engine::Task<> ProcessAsync(CellPropertyPtr cellProperty) = 0;
};

// A processor's work stops when it is dropped.
class BaseCellPropertyProcessor : public ICellPropertyProcessor, public engine::Scope {
public:
    BaseCellPropertyProcessor(MoraineLevelData& levelData, ViewManager& viewManager)
        : LevelData(levelData), _viewManager(viewManager) {}

protected:
    // Null, with an error line, for content of another kind.
    template <class Model>
    static std::shared_ptr<const Model> Expect(const CellPropertyPtr& cellProperty) {
        // The result shares ownership with the argument. A null argument gives null as well, and
        // is reported like a wrong kind.
        auto model = std::dynamic_pointer_cast<const Model>(cellProperty);
        if (!model) {
            ReportWrongContent(cellProperty);
        }
        return model;
    }

    // Held by reference, like the view manager, so both must outlive the handler and its running
    // task.
    MoraineLevelData& LevelData;
    ViewManager& _viewManager;

private:
    // Kept out of the template so that formatting and logging stay in the source file.
    static void ReportWrongContent(const CellPropertyPtr& cellProperty);
};

class StartCellPropertyProcessor final : public BaseCellPropertyProcessor {
public:
    using BaseCellPropertyProcessor::BaseCellPropertyProcessor;
    engine::Task<> ProcessAsync(CellPropertyPtr cellProperty) override;
};

class ChangeStatsCellPropertyProcessor final : public BaseCellPropertyProcessor {
public:
    using BaseCellPropertyProcessor::BaseCellPropertyProcessor;
    engine::Task<> ProcessAsync(CellPropertyPtr cellProperty) override;
};

// Only opens the game's window.
class MiniGameCellPropertyProcessor final : public BaseCellPropertyProcessor {
public:
    using BaseCellPropertyProcessor::BaseCellPropertyProcessor;
    engine::Task<> ProcessAsync(CellPropertyPtr cellProperty) override;
};

// For enemies and mini-bosses.
class BattleCellPropertyProcessor final : public BaseCellPropertyProcessor {
public:
    // Takes the view manager before the level data, the reverse of the base constructor's order.
    BattleCellPropertyProcessor(MoraineCoreSceneController& sceneController, ViewManager& viewManager,
                                MoraineLevelData& levelData)
        : BaseCellPropertyProcessor(levelData, viewManager), _sceneController(sceneController) {}

    engine::Task<> ProcessAsync(CellPropertyPtr cellProperty) override;

private:
    MoraineCoreSceneController& _sceneController;
};

}  // namespace moraine
