#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "foundation/models/meta_tabs.hpp"

namespace moraine {

struct MetaTabInfo {
    MetaTabs MetaTab{};
    std::string LocaleKey;
    std::string DescriptionKey;
    int CompletedWaveToOpen = 0;  // the location index from which the tab is open
};
BOOST_DESCRIBE_STRUCT(MetaTabInfo, (), (MetaTab, LocaleKey, DescriptionKey, CompletedWaveToOpen))

struct MetaTabsConfig {
    std::vector<MetaTabInfo> MetaTabInfos;
};
BOOST_DESCRIBE_STRUCT(MetaTabsConfig, (), (MetaTabInfos))

}  // namespace moraine
