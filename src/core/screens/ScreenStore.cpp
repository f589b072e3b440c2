#include "screens/ScreenStore.h"

#include <algorithm>

namespace korva {

ScreenModel* ScreenStore::Get(const std::string& formName) {
    if (ScreenModel* found = Find(formName)) return found;
    std::shared_ptr<ScreenModel> model = Reused(formName);
    if (!model) model = CreateScreenModel(formName, session_);
    if (!model) return nullptr;
    ScreenModel* ref = model.get();
    Insert(std::move(model));
    return ref;
}

std::shared_ptr<ScreenModel> ScreenStore::Reused(const std::string& formName) {
    auto it = unloaded_.find(formName);
    if (it == unloaded_.end() || !it->second) return nullptr;
    std::shared_ptr<ScreenModel> model = std::move(it->second);
    unloaded_.erase(it);
    // A screen that something still holds (a window closing, an activation running) is left
    // to it, and a new one is built.
    if (model.use_count() != 1) return nullptr;
    model->Reset();
    return model;
}

void ScreenStore::Insert(std::shared_ptr<ScreenModel> model) {
    ScreenModel* ref = model.get();
    // A screen is kept for use again from its second load in the session on: a session that
    // loads it once (a trial of a file, one element) does not pay for keeping its start.
    auto before = unloaded_.find(ref->FormName());
    if (before != unloaded_.end() && !before->second) {
        unloaded_.erase(before);
        ref->KeepStartState();
    }
    // The screen is in the store before its load rules run, so a rule that reads the screen
    // itself (or another screen that reads it back) finds it instead of loading it again.
    screens_[ref->FormName()] = std::move(model);
    ref->RunLoad();
}

ScreenModel* ScreenStore::Find(const std::string& formName) const {
    auto it = screens_.find(formName);
    return it == screens_.end() ? nullptr : it->second.get();
}

std::shared_ptr<ScreenModel> ScreenStore::Shared(const std::string& formName) const {
    auto it = screens_.find(formName);
    return it == screens_.end() ? nullptr : it->second;
}

void ScreenStore::Unload(const std::string& formName) {
    auto it = screens_.find(formName);
    if (it == screens_.end()) return;
    std::shared_ptr<ScreenModel> keep = it->second;
    for (ScreenStoreObserver* o : std::vector<ScreenStoreObserver*>(observers_)) o->OnScreenUnloading(formName);
    screens_.erase(formName);
    // Kept when it can be reset; otherwise only noted as built once.
    if (keep->HasStartState())
        unloaded_[formName] = std::move(keep);
    else
        unloaded_[formName] = nullptr;
}

void ScreenStore::UnloadAll() {
    for (const std::string& name : LoadedNames()) Unload(name);
}

std::vector<std::string> ScreenStore::LoadedNames() const {
    std::vector<std::string> names;
    for (const auto& [name, model] : screens_) names.push_back(name);
    return names;
}

void ScreenStore::AddObserver(ScreenStoreObserver* observer) { observers_.push_back(observer); }

void ScreenStore::RemoveObserver(ScreenStoreObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

}  // namespace korva
