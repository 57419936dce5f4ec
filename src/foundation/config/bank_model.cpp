/*
 * Both lookups pass a different member to one shared search; the result points into `Goods`, so it
 * must not outlive that vector's contents.
 */
#include "foundation/config/bank_model.hpp"

#include "foundation/utils/list_extensions.hpp"

namespace moraine {

const BankGoods* BankModel::GetGoodsById(std::string_view id) const {
    return ListExtensions::FindBy(Goods, &BankGoods::Id, id);
}

const BankGoods* BankModel::GetGoodsByPackId(std::string_view id) const {
    return ListExtensions::FindBy(Goods, &BankGoods::PackId, id);
}

}  // namespace moraine
