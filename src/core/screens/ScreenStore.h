// The loaded data-entry screens of the session, by form name. A screen is created on its first
// use, which runs its load rules; unloading discards its values. A screen is built once per
// session: unloaded, it is set aside and, used again, reset to the state it was built in and
// loaded afresh, which is what a new screen would be.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "screens/ScreenModel.h"

namespace korva {

class Session;

// Told before a screen is discarded, so that a window showing it can close.
class ScreenStoreObserver {
public:
    virtual ~ScreenStoreObserver() = default;
    virtual void OnScreenUnloading(const std::string& formName) = 0;
};

class ScreenStore {
public:
    explicit ScreenStore(Session& session) : session_(session) {}

    // The screen of type T, created and loaded on first use.
    template <class T>
    T& Get() {
        Entry& entry = EntryOf<T>();
        if (entry.loaded) return static_cast<T&>(*entry.loaded);
        std::shared_ptr<ScreenModel> model = Reused(entry);
        if (!model) model = std::make_shared<T>(session_);
        T& ref = static_cast<T&>(*model);
        Insert(entry, std::move(model));
        return ref;
    }

    // The screen of a form name, created on first use; nullptr for a name no screen has.
    ScreenModel* Get(std::string_view formName);
    // The screen when it is loaded, without loading it. Looked up by the name as it stands, so
    // that a form name given as a literal makes no string.
    ScreenModel* Find(std::string_view formName) const;
    std::shared_ptr<ScreenModel> Shared(std::string_view formName) const;
    bool IsLoaded(std::string_view formName) const { return Find(formName) != nullptr; }
    template <class T>
    bool IsLoaded() const {
        return IsLoaded(T::kFormName);
    }

    // Discards a loaded screen; nothing happens for a screen that is not loaded.
    void Unload(std::string_view formName);
    void UnloadAll();
    std::vector<std::string> LoadedNames() const;
    // Calls f(screen) for every loaded screen, in no set order.
    template <class F>
    void ForEachLoaded(F&& f) const {
        for (const auto& [name, entry] : entries_)
            if (entry.loaded) f(static_cast<const ScreenModel&>(*entry.loaded));
    }

    void AddObserver(ScreenStoreObserver* observer);
    void RemoveObserver(ScreenStoreObserver* observer);

private:
  // One entry per form name used in the session, never removed, so that loading and unloading
  // a screen again and again changes no map.
  struct Entry {
      std::shared_ptr<ScreenModel> loaded;  // the loaded screen, or nullptr
      std::shared_ptr<ScreenModel> kept;    // the unloaded screen, kept to be used again
  };
  // The unloaded screen of the entry, reset, when nothing else holds it; nullptr otherwise.
  std::shared_ptr<ScreenModel> Reused(Entry& entry);
  void Insert(Entry& entry, std::shared_ptr<ScreenModel> model);
  // The entry of a form name, made when the name is new.
  Entry& EntryNamed(std::string_view formName);
  // The entry of the screen type T: found by its form name once, then by the type's number, so
  // that the screens the readers and writers ask for again and again cost no lookup by name.
  template <class T>
  Entry& EntryOf() {
      static const std::size_t type = NewTypeNumber();
      if (type >= byType_.size()) byType_.resize(type + 1, nullptr);
      Entry*& entry = byType_[type];
      if (!entry) entry = &EntryNamed(T::kFormName);
      return *entry;
  }
  static std::size_t NewTypeNumber();
  Session& session_;
  struct NameHash {
      using is_transparent = void;
      std::size_t operator()(std::string_view name) const { return HashName(name); }
  };
  std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries_;
  // The entries by screen type number (an entry's place never changes in the map).
  std::vector<Entry*> byType_;
  std::vector<ScreenStoreObserver*> observers_;
};

// Creates the screen model of a form name; nullptr for a name no screen has.
std::shared_ptr<ScreenModel> CreateScreenModel(const std::string& formName, Session& session);

}  // namespace korva
