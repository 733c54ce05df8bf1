/*
 * Reads the command line, picks one of three jobs and turns the outcome into an exit code. The
 * folder options belong to the whole program and fill one AssetFolders, which each job gets along
 * with a shared Faults. The job runs inside Faults::Catch, and the lines gathered there go to
 * stderr afterwards, so the exit code is 0 only when Faults is empty.
 */
#include "engine/base/Files.h"
#include "programs/slingcart-assets/AssetPipeline.h"
#include "programs/slingcart-assets/BuildCache.h"
#include "programs/slingcart-assets/checks/AssetCheck.h"
#include "programs/slingcart-assets/sprites/SheetPreview.h"

#include <cstdio>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    AssetFolders folders{.output = "build/dev/assets", .served = "build/dev/served"};
    folders.cache = BuildCache::DefaultFolder();
    std::vector<std::string> sheets;
    std::string picture;

    CLI::App app("Builds and checks Slingcart's assets");
    // Exactly one subcommand is required, which is why the last branch below can only mean
    // preview. Subcommands copy the fallthrough setting when they are added, so it has to come
    // first; it lets the shared options also stand after the subcommand's name.
    app.require_subcommand(1)->fallthrough();
    app.option_defaults()->always_capture_default();
    app.add_option("--source", folders.source, "The authored files");
    app.add_option("--code", folders.code, "The code whose text ids and audio events are checked");
    app.add_option("--output", folders.output, "What ships with the game");
    app.add_option("--served", folders.served, "What the server hands out");
    app.add_option("--cache", folders.cache, "Results kept between builds and checkouts");
    const CLI::App* build = app.add_subcommand("build", "Builds what has changed, then checks");
    const CLI::App* check = app.add_subcommand("check", "Checks the built assets against the game's types");
    CLI::App* preview = app.add_subcommand("preview", "Draws the sprites of some sheets side by side");
    preview->add_option("picture", picture, "The PNG file to write")->required();
    preview->add_option("sheets", sheets, "The end of each sheet's path")->required();
    // Returns from main on a parse error or a request for help, so no job starts.
    CLI11_PARSE(app, argc, argv);

    Faults faults;
    faults.Catch("slingcart-assets", [&] {
        if (build->parsed()) {
            AssetPipeline::Update(folders, faults);
        } else if (check->parsed()) {
            AssetCheck::Run(folders, faults);
        } else {
            SheetPreview::Write(folders, sheets, picture, faults);
        }
    });
    for (const std::string& line : faults.Lines()) {
        fmt::print(stderr, "{}\n", line);
    }
    return faults.IsEmpty() ? 0 : 1;
}
