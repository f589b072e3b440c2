// Per-user settings addressed by section and key.
#pragma once

#include <map>
#include <string>

namespace korva {

// Reads, writes and removes text settings through one interface; the in-memory implementation
// below keeps them in a map that lasts as long as the object.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string Get(const std::string& section, const std::string& key,
                            const std::string& fallback) const = 0;
    virtual void Set(const std::string& section, const std::string& key, const std::string& value) = 0;
    virtual void Remove(const std::string& section, const std::string& key) = 0;
};

// Settings kept in memory only.
class MemorySettings : public SettingsStore {
public:
    std::string Get(const std::string& section, const std::string& key,
                    const std::string& fallback) const override {
        // Section and key are joined with a slash, so "View" and "Font" look up "View/Font"; Set
        // and Remove must build the name in the same way. A stored empty text is returned as it
        // is, since the fallback is for a missing entry.
        auto it = values_.find(section + "/" + key);
        return it == values_.end() ? fallback : it->second;
    }
    void Set(const std::string& section, const std::string& key, const std::string& value) override {
        values_[section + "/" + key] = value;
    }
    void Remove(const std::string& section, const std::string& key) override {
        values_.erase(section + "/" + key);
    }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace korva
