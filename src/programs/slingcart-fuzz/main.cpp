// libFuzzer's entry points: slingcart-fuzz TARGET CORPUS|INPUT [libFuzzer's flags], run in the project's folder.

#include <cstdlib>
#include <cstring>

#include "engine/base/Random.h"
#include "programs/slingcart-fuzz/FuzzTargets.h"
#include "programs/slingcart-fuzz/JsonMutation.h"

namespace {
// Never destroyed: libFuzzer leaves through exit().
FuzzTargets* s_game = nullptr;

// libFuzzer changes an input several times over before it takes another, so the document that the last change wrote
// is kept, and an input that is that text again needs no reading.
struct LastChange {
    std::string text;
    Json document;
};
LastChange* s_lastChange = new LastChange();
} // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

int LLVMFuzzerInitialize(int* count, char*** arguments) {
    if (*count < 3) throw std::invalid_argument("usage: slingcart-fuzz TARGET CORPUS|INPUT [FLAG...]");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    char** words = *arguments;
    s_game = new FuzzTargets(words[1]);
    // The game is never destroyed, so the player's folder that it made is removed on the way out.
    static const std::string folder = s_game->Folder();
    std::atexit([] { Files::DeleteFolder(folder); });
    if (const std::string corpus = words[2]; !Files::Exists(corpus)) {
        int number = 0;
        for (const std::string& seed : s_game->Seeds()) {
            Files::Write(Files::Join(corpus, "seed-" + std::to_string(number++)), seed);
        }
    }
    words[1] = words[0];
    ++*arguments;
    --*count;
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    s_game->Feed({data, data + size});
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    RandomSource random(seed);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::optional<Json> document;
    if (input == s_lastChange->text) {
        document = std::move(s_lastChange->document);
    } else {
        document = Json::TryParse(std::string(input));
    }
    s_lastChange->text.clear();
    if (!document || random.Value() < 0.1f) return LLVMFuzzerMutate(data, size, maxSize);

    for (int changes = random.Range(1, 5); changes > 0; --changes) {
        MutateJson(*document, random);
    }
    std::string text = document->Dump();
    if (text.size() > maxSize) {
        text.resize(maxSize);
    } else {
        s_lastChange->document = std::move(*document);
        s_lastChange->text = text;
    }
    std::memcpy(data, text.data(), text.size());
    return text.size();
}
}
