/*
 * Keeps the registered warnings and turns them into what a panel shows: a list sorted and cut to
 * the configured length, and a sentence joined from localized fragments. The sentence is built
 * from all registered warnings, not from the cut list.
 */
#include "Velkit/Warning/WarningSystem.h"

namespace velkit {

void WarningSystem::Initialize() {
    _warnings.clear();
    _warningsShown = false;
}

void WarningSystem::AddWarning(WarningType type) {
    if (std::ranges::count(_warnings, type, &WarningData::WarningType) > 0) {
        return;
    }
    const auto row = std::ranges::find(_config.WarningDatas, type, &WarningData::WarningType);
    // Throwing here leaves the list as it was.
    if (row == _config.WarningDatas.end()) {
        throw AssetError(fmt::format("No warning is configured for {}", type));
    }
    _warnings.push_back(*row);
}

void WarningSystem::RemoveWarning(WarningType type) {
    std::erase_if(_warnings, [type](const WarningData& warning) { return warning.WarningType == type; });
}

WarningViewData WarningSystem::GetWarnings(WarningContext context) const {
    std::vector<WarningData> listed = _warnings;
    // Equal priorities keep the order in which they were added.
    std::ranges::stable_sort(listed, std::greater(), &WarningData::Priority);
    // The clamp keeps resize from padding the list with default warnings: a limit of 5 with 2
    // registered lists 2.
    listed.resize(Clamp(_config.MaxWarningsToShow, 0, static_cast<int>(listed.size())));
    return {listed, Describe(context)};
}

std::string WarningSystem::Describe(WarningContext context) const {
    std::vector<std::string> fragments;
    const auto nameFirst = [&](const auto& matches) {
        const auto warning = std::ranges::find_if(_warnings, matches, &WarningData::WarningType);
        if (warning != _warnings.end()) {
            fragments.push_back(BaseTextsData::GetLocalizedString(warning->GetWarningTextData(context)));
        }
    };
    nameFirst([](WarningType type) { return type == WarningType::Lives; });
    nameFirst([](WarningType type) { return type == WarningType::Streak; });
    // One event speaks for all of them.
    nameFirst([](WarningType type) { return type != WarningType::Lives && type != WarningType::Streak; });

    std::string text;
    for (std::size_t index = 0; index < fragments.size(); ++index) {
        if (index > 0) {
            // Only the last joint takes the localized "and": of three fragments, the second
            // follows a comma and the third follows the "and".
            text += index + 1 == fragments.size() ? Localized(Key::Warning_DescriptionAnd) : ", ";
        }
        text += fragments[index];
    }
    return text;
}

} // namespace velkit
