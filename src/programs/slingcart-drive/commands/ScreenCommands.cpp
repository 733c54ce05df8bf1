/*
 * Lets a script see, await and check what is on screen, and put single templates or test scenes
 * there. Objects are named by path and looked up through Finger among what is shown at that
 * moment, so the waiting commands search again at each check and hold on to no object. The expect
 * commands judge at once, while the wait commands let the game run until the condition holds. To
 * show something by name, a test scene is tried first, then a template of the game's, then a
 * template file on disk.
 */
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/inject/Container.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "programs/slingcart-drive/Command.h"
#include "programs/slingcart-drive/Finger.h"
#include "programs/slingcart-drive/ProjectFiles.h"
#include "programs/slingcart-drive/Proofreader.h"
#include "ui/popups/PopupHost.h"

namespace {

void PrintTree(Driver& driver, const Words& words) {
    // Collected once before the loop, so that all objects are held against the same list.
    const std::vector<Ref<SceneObject>> tappable = Finger::AllTappable();
    std::string text;
    for (const Ref<SceneObject>& object : Finger::AllShown()) {
        const Ref<Label> label = object->GetComponent<Label>();
        const bool canTap = std::ranges::count(tappable, object) > 0;
        // Without PART, an object is left out if it has no label and takes no tap; with PART, only
        // its path counts, so plain containers are listed too.
        if (words.empty() ? !label && !canTap : !Strings::Contains(object->Path(), words[0])) continue;
        text += object->Path() + (label ? " \"" + label->ShownText() + "\"" : "") + (canTap ? " [tap]" : "") + "\n";
    }
    // Printed in one piece, so that a following expect-output can search the whole list.
    driver.Print(text);
}

// The texts of the labels on or beneath what the path finds, each in quotes.
std::string TextsShown(const std::string& path) {
    std::string seen;
    for (const Ref<SceneObject>& object : Finger::FindShown(path)) {
        // Two finds that read 5 and Play give "5" "Play", each with a space after it. A shown
        // object without text still adds its quotes, so the result is empty only if the path finds
        // nothing shown.
        seen += "\"" + Finger::TextsWithin(*object) + "\" ";
    }
    return seen;
}

void ExpectText(Driver&, const Words& words) {
    const std::string seen = TextsShown(words[0]);
    // All words after the path make up one text, and it is enough that the shown texts contain it.
    // The failure says "nothing" when the object does not show at all, and a pair of empty quotes
    // when it shows without text.
    if (!Strings::Contains(seen, words.From(1).Joined()))
        throw DriveFailure("It shows {0}", seen.empty() ? "nothing" : seen);
}

// What the server pushes over a socket, such as a team mate's text, arrives when it arrives: no request of the game's
// waits for it, so the clock does not hold still for it either.
void WaitText(Driver& driver, const Words& words) {
    const std::string text = words.From(1).Joined();
    if (driver.TryRunUntil([&] { return Strings::Contains(TextsShown(words[0]), text); }, Driver::PatienceSeconds))
        return;
    // Read anew after the wait, so that the failure tells what showed at the end of it.
    const std::string seen = TextsShown(words[0]);
    throw DriveFailure("It still shows {0}", seen.empty() ? "nothing" : seen);
}

// An interface element that has no canvas of its own gets one above everything else.
void PutOnStage(const Ref<SceneObject>& original) {
    Transform* parent = nullptr;
    // Without a canvas, an interface element would not be drawn. Anything else, and an element
    // that brings its own canvas, is created without a parent.
    if (RectTransform::Of(original) && !original->GetComponent<Canvas>()) {
        const Ref<SceneObject> stage = SceneObject::Create<RectTransform>("Shown");
        // The largest short, 32767, puts the stage above canvases with a lower sorting order.
        stage->AddComponent<Canvas>()->SetSortingOrder(std::numeric_limits<short>::max());
        parent = stage->GetTransform();
    }
    Container::Current().Instantiate(original.Get(), parent);
}

// A template of the game's, or one that only tests use, which is read as it is on disk.
Ref<SceneObject> FindTemplate(const std::string& name) {
    // Find is used here because a missing name is no failure yet: the null leads on to the search
    // on disk.
    if (const Ref<SceneObject> original = AssetLibrary::Find<SceneObject>(name)) return original;
    const std::string file = name + ".template.json";
    // The slash in front makes the whole file name count: Shop does not find
    // BigShop.template.json.
    const std::string path =
        ProjectFiles::FindOne([&file](const std::string& path) { return path.ends_with("/" + file); }, name);
    if (path.empty()) throw DriveFailure("There is no template {0}, and no {1} under tests/", name, file);
    // The file is added under its full name with the ending, then loaded by the bare name, as the
    // game's own templates are.
    AssetLibrary::AddFile(file, Files::Read(path));
    return AssetLibrary::Load<SceneObject>(name);
}

// A test scene of its own, with its own services, under tests/; empty without one.
std::string FindTestScene(const std::string& name) {
    const std::string file = name + ".scene.json";
    const std::string path =
        ProjectFiles::FindOne([&file](const std::string& path) { return path.ends_with("/" + file); }, name);
    // A scene file outside tests/ counts as not found, and so does an empty path. ShowTemplate
    // then goes on to look for a template of that name.
    return Strings::Contains(path, "/tests/") ? path : std::string();
}

// The words after a popup's name are its content table: title SHOP/title message SHOP/soldOut.
void ShowTemplate(Driver& driver, const Words& words) {
    // Comes before the search for templates, so a test scene wins over a template of the same
    // name. The words after the name are not used for a scene.
    if (const std::string scene = FindTestScene(words[0]); !scene.empty()) {
        AssetLibrary::AddFile(words[0] + ".scene.json", Files::Read(scene));
        Scenes::Load(words[0]);
        driver.RunSeconds(1);
        return;
    }
    const Ref<SceneObject> original = FindTemplate(words[0]);
    if (const Ref<UI::Popup> popup = original->GetComponent<UI::Popup>()) {
        ContentTable content;
        // Takes the words in pairs from the second on: with a name and two pairs there are five
        // words, and index is 1, then 3. A last key without a value is left out.
        for (std::size_t index = 1; index + 1 < words.size(); index += 2) {
            content.Set(words[index], words[index + 1]);
        }
        PopupHost::Show(popup, {}, content);
    } else {
        // What is no popup is created directly, and the content words are not used for it.
        PutOnStage(original);
    }
    driver.RunSeconds(1);
}

const Command s_wait("wait OBJECT", "Runs until it shows", [](Driver& driver, const Words& words) {
    driver.RunUntil([&] { return Finger::IsShown(words[0]); }, words[0]);
});

const Command s_waitGone("wait-gone OBJECT", "Runs until it no longer shows", [](Driver& driver, const Words& words) {
    driver.RunUntil([&] { return !Finger::IsShown(words[0]); }, words[0] + " to go");
});

// Stricter than wait: an object can show and still take no tap, so this is the one to use before
// tapping.
const Command s_waitTappable("wait-tappable OBJECT", "Runs until it would take a tap",
                             [](Driver& driver, const Words& words) {
                                 driver.RunUntil([&] { return Finger::FindTappable(words[0]) != nullptr; },
                                                 words[0] + " to take taps");
                             });

const Command s_expectShown("expect-shown OBJECT [COUNT]", "Fails unless it shows (that many times)",
                            [](Driver&, const Words& words) {
                                const int count = static_cast<int>(Finger::FindShown(words[0]).size());
                                // With COUNT the number has to match exactly, so a count of 0
                                // demands that nothing shows; without it, one find is enough.
                                if (words.size() > 1 ? count == words.Integer(1) : count > 0) return;
                                throw DriveFailure("It shows {0} times", count);
                            });

const Command s_expectGone("expect-gone OBJECT", "Fails if it shows", [](Driver&, const Words& words) {
    if (Finger::IsShown(words[0])) throw DriveFailure("It shows");
});

const Command s_expectText("expect-text OBJECT TEXT", "Fails unless a label on or beneath it holds the text",
                           ExpectText);

const Command s_waitText("wait-text OBJECT TEXT", "Runs until a label on or beneath it holds the text", WaitText);

const Command s_tree("tree [PART]", "Lists the shown texts and buttons, or all shown objects whose path holds PART",
                     PrintTree);

const Command s_show(
    "show TEMPLATE [KEY VALUE]...",
    "Puts one template, of the game or of tests/, on screen; a popup is opened, with that content, and a scene of "
    "tests/ is loaded",
    ShowTemplate);

const Command s_closePopups("close-popups", "Removes every popup, without its animation and its close actions",
                            [](Driver& driver, const Words&) {
                                PopupHost::CloseAll(true, true);
                                // Two frames pass before the next command looks at the screen.
                                driver.RunFrames(2);
                            });

const Command s_proofread("proofread",
                          "Lists the shown texts that are unfilled, untranslated, cramped or overlapping, and the "
                          "buttons that lie over part of another",
                          [](Driver& driver, const Words&) {
                              // One flaw to a line and all in one print, so that expect-output can
                              // search or count them together.
                              driver.Print(Strings::Join(Proofreader::FindFlaws(), "\n"));
                          });

const Command s_screenshot("screenshot FILE", "Saves the screen as a PNG",
                           [](Driver& driver, const Words& words) { driver.SaveScreenshot(words[0]); });

} // namespace
