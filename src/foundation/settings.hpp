#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace moraine {

// What differs between builds and installations: content/settings.json, overridden by --settings.
// A host is a base address; an empty one is never contacted.
struct Settings {
    std::string Version = "1.0.0";
    bool LogEnabled = false;
    std::string StaticHost;
    std::string ContentHost;
    std::string GameHost;
    std::string StatisticsHost;
    std::string CaFile;
    std::string PrivacyPolicyUrl;
    std::string TermsUrl;
    std::string AppsFlyerDevKey;
};
BOOST_DESCRIBE_STRUCT(Settings, (),
                      (Version, LogEnabled, StaticHost, ContentHost, GameHost, StatisticsHost, CaFile,
                       PrivacyPolicyUrl, TermsUrl, AppsFlyerDevKey))

}  // namespace moraine
