#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// The base of every remote record: which A/B test, if any, a payload belongs to.
struct BaseRemoteData {
    static constexpr const char* NoTag = "NoTag";
    static constexpr const char* NoExperiment = "NoExperiment";

    std::string UserTag = NoTag;
    std::string ExperimentName = NoExperiment;
    RECORD_FIELDS(UserTag, ExperimentName);

    /// A record hides this with its own to refuse values that would crash or hang its reader:
    /// `void Validate() const { Require(!Tiers.empty(), "Tiers is empty"); }`.
    void Validate() const {}

    static void Require(bool isSound, const std::string& problem) {
        if (!isSound) {
            throw JsonError(problem);
        }
    }
};

} // namespace velkit
