#include "screens/ScreenStore.h"

#include <algorithm>

#include "elements/StoreCheck.h"

namespace korva {

ScreenModel* ScreenStore::Get(std::string_view formName) {
    if (ScreenModel* found = Find(formName)) return found;
    auto it = entries_.find(formName);
    std::shared_ptr<ScreenModel> model = it == entries_.end() ? nullptr : Reused(it->second);
    if (!model) model = CreateScreenModel(std::string(formName), session_);
    if (!model) return nullptr;
    ScreenModel* ref = model.get();
    Insert(EntryNamed(ref->FormName()), std::move(model));
    return ref;
}

std::size_t ScreenStore::NewTypeNumber() {
    static std::size_t count = 0;
    return count++;
}

ScreenStore::Entry& ScreenStore::EntryNamed(std::string_view formName) {
    auto it = entries_.find(formName);
    if (it == entries_.end()) it = entries_.emplace(std::string(formName), Entry{}).first;
    return it->second;
}

std::shared_ptr<ScreenModel> ScreenStore::Reused(Entry& entry) {
    if (!entry.kept) return nullptr;
    std::shared_ptr<ScreenModel> model = std::move(entry.kept);
    // A screen that something still holds (a window closing, an activation running) is left
    // to it, and a new one is built.
    if (model.use_count() != 1) return nullptr;
    model->Reset();
    return model;
}

void ScreenStore::Insert(Entry& entry, std::shared_ptr<ScreenModel> model) {
    ScreenModel* ref = model.get();
    // A new screen keeps what its constructor left, so that it can be used again once unloaded
    // instead of being built anew; the start of a control is copied only when a load first
    // changes it.
    if (!ref->HasStartState()) ref->KeepStartState();
    // The screen is in the store before its load rules run, so a rule that reads the screen
    // itself (or another screen that reads it back) finds it instead of loading it again.
    entry.loaded = std::move(model);
    ref->RunLoad();
}

ScreenModel* ScreenStore::Find(std::string_view formName) const {
    auto it = entries_.find(formName);
    return it == entries_.end() ? nullptr : it->second.loaded.get();
}

std::shared_ptr<ScreenModel> ScreenStore::Shared(std::string_view formName) const {
    auto it = entries_.find(formName);
    return it == entries_.end() ? nullptr : it->second.loaded;
}

void ScreenStore::Unload(std::string_view formName) {
    auto it = entries_.find(formName);
    if (it == entries_.end() || !it->second.loaded) return;
    // Entries are never removed, and a rehash (an observer may load a screen) keeps them
    // where they are, though not the iterator.
    const std::string& name = it->first;
    Entry& entry = it->second;
    std::shared_ptr<ScreenModel> keep = entry.loaded;
    // What the user typed on the open element's screen is kept for the store question.
    NoteScreenGoing(session_, *keep);
    for (ScreenStoreObserver* o : std::vector<ScreenStoreObserver*>(observers_))
        o->OnScreenUnloading(name);
    entry.loaded = nullptr;
    entry.kept = std::move(keep);
}

void ScreenStore::UnloadAll() {
    for (const std::string& name : LoadedNames()) Unload(name);
}

std::vector<std::string> ScreenStore::LoadedNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_)
        if (entry.loaded) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void ScreenStore::AddObserver(ScreenStoreObserver* observer) { observers_.push_back(observer); }

void ScreenStore::RemoveObserver(ScreenStoreObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

}  // namespace korva
