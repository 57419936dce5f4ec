#pragma once

#include <memory>
#include <optional>

#include "foundation/config/ab_test_model.hpp"
#include "foundation/config/bank_model.hpp"
#include "foundation/config/expansions_model.hpp"
#include "foundation/config/locations_model.hpp"
#include "foundation/config/system_model_fwd.hpp"

namespace moraine {

struct TutorialsModel;

// Defined with the tutorial's records.
void ReadJson(const engine::Json& json, std::shared_ptr<TutorialsModel>& model, engine::JsonContext& context);

// The configuration root, read-only after start-up. A table whose file is missing stays empty.
struct SystemModel {
    virtual ~SystemModel() = default;

    std::optional<moraine::ABTestModel> ABTestModel;
    moraine::ExpansionsModel ExpansionsModel;
    moraine::LocationsModel LocationsModel;
    moraine::BankModel BankModel;
    std::shared_ptr<TutorialsModel> TutorialModel;
    int Levels = 0;
};
BOOST_DESCRIBE_STRUCT(SystemModel, (),
                      (ABTestModel, ExpansionsModel, LocationsModel, BankModel, TutorialModel, Levels))

}  // namespace moraine
