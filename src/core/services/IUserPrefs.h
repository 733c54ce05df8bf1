#pragma once

#include <cstdint>
#include <string>

// The current user's save file: a table of named values. Changes reach the disk at the end of the frame.
class IUserPrefs {
public:
    virtual ~IUserPrefs() = default;

    virtual std::string CurrentUserId() const = 0;
    virtual std::string UserDataPath() const = 0;
    virtual std::string LastUserId() const = 0;
    virtual bool IsInit() const = 0;

    virtual std::string GetString(const std::string& key, const std::string& fallback = {}) = 0;
    // Whether the key is there, whatever the kind of its value.
    virtual bool HasString(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) = 0;
    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual bool GetBool(const std::string& key, bool fallback = false) = 0;

    virtual void Save() = 0;
    virtual void DeleteAll() = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Moves from the local user, or from another account, to the account that has just logged in.
    virtual void OnSkerryLogin() = 0;
    virtual void DeleteCurrentUser() = 0;
};
