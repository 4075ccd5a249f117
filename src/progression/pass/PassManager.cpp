/*
 * Builds the pass from its table, one step per row, and groups the steps under categories. A claim
 * for a category walks its members, gathers the toast lines they return and shows them together.
 * Initialize has to run before a record is loaded, because loading fills entries that exist and
 * logs saved keys that match none.
 */
#include "progression/pass/PassManager.h"

#include "engine/base/Log.h"
#include "popups/UiRewardToast.h"
#include "tables/Tables.h"

namespace brimvale {

void PassManager::Initialize() {
    for (const RowPass& row : Tables::Pass()) {
        PassCategoryInfo* category = _category.Find(row.Category);
        // A category is made when a row first names it: rows of A, B and A give two categories,
        // and the third row joins the first. It must exist before the step, which keeps a
        // reference to it.
        if (!category) category = &_category.Add(row.Category, row.Category);
        PassInfo& step = _steps.Add(row.Key, row, *category);
        category->AddMember(step);
        step.Initialize();
    }
    _isInitialized = true;
}

void PassManager::Dispose() {
    for (PassInfo* step : List()) step->Dispose();
}

PassCategoryInfo* PassManager::GetCategory(std::string_view category) const {
    PassCategoryInfo* info = _category.Find(category);
    if (!info) Log::Error("해당 키가 존재하지 않음 PassManager -> {}", category);
    return info;
}

const std::vector<PassInfo*>* PassManager::GetPassForCategory(std::string_view category) const {
    const PassCategoryInfo* info = GetCategory(category);
    return info ? &info->Member() : nullptr;
}

void PassManager::GetReward(std::string_view category) {
    const PassCategoryInfo* info = GetCategory(category);
    if (!info) return;

    std::vector<ToastInfo> lines;
    for (PassInfo* step : info->Member()) {
        // Premium is tried first, so its line precedes the normal one of the same step. A refused
        // claim returns no line and does not stop the loop.
        for (const bool isPremium : {true, false}) {
            if (auto line = step->GetReward(isPremium)) lines.push_back(std::move(*line));
        }
    }
    if (!lines.empty()) UiRewardToast::ShowPopup(lines);
    // Steps that are not complete return before they refresh the category, so this call covers a
    // claim in which every step refused.
    info->UpdateInfo();
}

void PassManager::LoadUserData(const PassData* record) {
    // Without a list of steps the saved categories are skipped too.
    if (!record || !record->list) return Log::Error("passData 비어있음");
    _steps.Load(*record->list,
                [](const std::string& key) { Log::Error("저장된 패스 키 현재 존재하지 않음{}", key); });

    if (!record->category) return;
    _category.Load(*record->category, [](const std::string& key) {
        Log::Error("저장된 패스 카테고리 키 현재 존재하지 않음{}", key);
    });
}

PassData PassManager::SaveUserData() const {
    return {{}, _steps.Save(), _category.Save()};
}

} // namespace brimvale
