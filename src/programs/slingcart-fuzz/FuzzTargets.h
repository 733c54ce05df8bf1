#pragma once

#include "engine/base/Files.h"
#include "programs/slingcart-drive/Driver.h"

// A running game, and the doors through which bytes from outside reach it. Bad input may be logged and refused; only a
// crash, a hang or an exception that escapes is a fault.
class FuzzTargets {
public:
    // The target is one of level, pack, save, state, config and request.
    explicit FuzzTargets(const std::string& target);

    // Valid inputs to start from.
    std::vector<std::string> Seeds() { return (this->*m_target.seeds)(); }
    void Feed(const std::string& input) { (this->*m_target.feed)(input); }

private:
    struct Target {
        std::vector<std::string> (FuzzTargets::*seeds)();
        void (FuzzTargets::*feed)(const std::string&);
    };

    static Target Find(const std::string& name);

    std::vector<std::string> Levels();
    void PlayLevel(const std::string& input);
    void OpenLevel(const std::string& input);
    std::vector<std::string> Packs();
    void ReadPack(const std::string& input);
    std::vector<std::string> Saves();
    void StartWithSave(const std::string& input);
    std::vector<std::string> States();
    void AdoptState(const std::string& input);
    std::vector<std::string> Configs();
    void StartWithConfig(const std::string& input);
    std::vector<std::string> Requests();
    void SendRequest(const std::string& input);

    Target m_target;
    TemporaryFolder m_folder;
    Driver m_driver;
    std::string m_userFolder;
};
