/*
 * Builds the visible board out of points and chips. OnCreate indexes the points by id,
 * LoadFieldPrefabsAsync fills a table of chip templates by cell type, and PlaceChip creates chips
 * from that table, so loading has to finish before chips are placed. SetPropertyView places every
 * kind but the boss, which comes only through TransformStartCellToBoss. The ripple finds its way
 * by the neighbour ids that the points give.
 */
#include "game/board/views/field_view_controller.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/scene/register.hpp"
#include "foundation/factories/scene_object_factory.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/views/cell_point_view.hpp"
#include "game/board/views/cell_view.hpp"
#include "game/board/views/dice_view.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {

namespace {

constexpr float PlacingJumpSpeed = 2;
constexpr float PlacingInterval = 0.025f;
constexpr float RippleInterval = 0.1f;

void Jump(const ICellPoint& point) {
    if (CellView* chip = point.View()) {
        // The task is not awaited, so several chips can jump at the same time.
        chip->PlayJumpAnimCoroutine(1);
    }
}

void ReportMissingChip(const ICellPoint& point, CellPropertyType type) {
    engine::Log::Error(fmt::format("View for {} with property {} not found", point.Id(), type));
}

}  // namespace

ENGINE_REGISTER(FieldViewController, fieldRoot, cellPointViews, diceView);

void FieldViewController::Construct(IResourceManager& resourceManager,
                                    SceneObjectFactory& sceneObjectFactory) {
    _resourceManager = &resourceManager;
    _sceneObjectFactory = &sceneObjectFactory;
}

void FieldViewController::OnCreate() {
    for (const engine::Ref<CellPointView>& point : cellPointViews) {
        if (!point) {
            engine::Log::Error("CellPointView is null. Check level prefab!");
            continue;
        }
        // The index is the count of points added so far, so a null entry leaves no gap: in the
        // list A, null, C, the point C gets 1.
        point->SetIndex(static_cast<int>(CellPoints.size()));
        CellPoints.Add(point->Id(), point);
    }
}

template <class View>
engine::Task<> FieldViewController::LoadChip(CellPropertyType type, std::string name) {
    _chipPrefabs.Set(type, engine::PrefabOf<View>(co_await _resourceManager->LoadPrefab(name)));
}

engine::Task<> FieldViewController::LoadFieldPrefabsAsync(const MoraineLevelData& levelData) {
    // The copy lives in the coroutine, so levelData is not read again after the first load
    // suspends.
    const LevelConfig config = levelData.LevelConfig;
    co_await LoadChip<BattleEnemyCellView>(CellPropertyType::Enemy, config.EnemyChip);
    co_await LoadChip<BattleMiniBossCellView>(CellPropertyType::MiniBoss, config.MiniBossChip);
    co_await LoadChip<ChangeStatsCellView>(CellPropertyType::ChangeStats, config.ChangeStatsChip);
    co_await LoadChip<EventCellView>(CellPropertyType::Event, config.EventChip);
    co_await LoadChip<EventHealCellView>(CellPropertyType::EventHeal, config.EventHealChip);
    co_await LoadChip<MiniGameCellView>(CellPropertyType::MiniGame, config.MiniGameChip);
    co_await LoadChip<StartCellView>(CellPropertyType::Start, config.StartChip);
    co_await LoadChip<BattleBossCellView>(CellPropertyType::Boss, config.BossChip);
}

engine::Task<> FieldViewController::SetPropertyView(std::string cellId, CellPropertyType propertyType,
                                                    bool skipCell, bool withAnimation) {
    ICellPoint& point = *CellPoints.At(cellId);
    // Relies on the order of the enum: None comes first, and Boss follows every type that a row
    // may hold.
    if (propertyType < CellPropertyType::None || propertyType >= CellPropertyType::Boss) {
        throw std::out_of_range(fmt::format("A row of the field cannot hold {}", propertyType));
    }
    if (skipCell && propertyType == CellPropertyType::Start) {
        co_return;
    }
    CellView* chip = PlaceChip(point, propertyType);
    // With skipCell a type without a template is passed over silently, where otherwise it is
    // logged.
    if (!chip && !skipCell) {
        ReportMissingChip(point, propertyType);
    }
    if (chip && withAnimation) {
        // The jump outlasts this task, which waits just 0.025 s, so chips placed one after another
        // overlap in their jumps.
        chip->PlayJumpAnimCoroutine(PlacingJumpSpeed);
        co_await engine::Delay(PlacingInterval);
    }
}

engine::Task<> FieldViewController::TransformStartCellToBoss() {
    // The first point is taken for the start without asking IsStartPoint, so the template must
    // list the start first.
    ICellPoint& start = *CellPoints.Values().at(0);
    // SetView does not destroy the chip it replaces, so the old one has to go first.
    start.ResetView();
    if (CellView* chip = PlaceChip(start, CellPropertyType::Boss)) {
        co_await chip->PlaySpecialAnimAsync();
    } else {
        ReportMissingChip(start, CellPropertyType::Boss);
    }
}

CellView* FieldViewController::PlaceChip(ICellPoint& point, CellPropertyType type) {
    const engine::Prefab prefab = _chipPrefabs.GetOr(type);
    if (!prefab) {
        return nullptr;
    }
    point.SetView(_sceneObjectFactory->Create<CellView>(prefab, &point.ViewRefPoint()));
    return point.View();
}

engine::Task<> FieldViewController::JumpCells(std::string cellId) {
    const ICellPoint& point = *CellPoints.At(cellId);
    const ICellPoint& next = *CellPoints.At(point.NextPointId());
    const ICellPoint& previous = *CellPoints.At(point.PrevPointId());
    Jump(next);
    Jump(previous);
    co_await engine::Delay(RippleInterval);
    // With points numbered along the loop, a ripple at 5 lifts 6 and 4, then 7 and 3 after 0.1 s.
    // On a loop of four both second jumps fall on the same chip.
    Jump(*CellPoints.At(next.NextPointId()));
    Jump(*CellPoints.At(previous.PrevPointId()));
}

}  // namespace moraine
