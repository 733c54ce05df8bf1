#pragma once

#include "engine/base/Files.h"
#include "engine/base/Ref.h"
#include "programs/slingcart-drive/Driver.h"

class CoreLevel;
class GameManager;
class IInitializable;

// A running game, and the doors through which bytes from outside reach it. Bad input may be logged and refused; only a
// crash, a hang or an exception that escapes is a fault.
class FuzzTargets {
public:
    // The target is one of level, pack, save, state, config and request.
    explicit FuzzTargets(const std::string& target);

    // Valid inputs to start from.
    std::vector<std::string> Seeds() { return (this->*m_target.seeds)(); }
    void Feed(const std::string& input) { (this->*m_target.feed)(input); }
    // Where the game keeps the player's files.
    const std::string& Folder() const { return m_folder.Path(); }

private:
    struct Target {
        std::vector<std::string> (FuzzTargets::*seeds)();
        void (FuzzTargets::*feed)(const std::string&);
    };

    static Target Find(const std::string& name);

    enum class Built { Stands, Refused, Hangs };

    std::vector<std::string> Levels();
    void PlayLevel(const std::string& input);
    void OpenLevel(const std::string& input);
    Built BuildLevel(const std::string& input);
    void ClearLevel();
    void RunLevelFrames();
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
    // The level scene that levels are built in, and the play of its levels.
    Ref<CoreLevel> m_level;
    Ref<GameManager> m_game;
    // The services that read the player's save at a start.
    std::vector<Ref<IInitializable>> m_readers;
};
