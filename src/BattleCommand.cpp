/*
 * Plays one fight without a window and turns its outcome into an exit code. The script is read and
 * parsed before the app opens; then the installers run, the random generator is seeded, new states
 * are made and the runner is stepped until it finishes or stalls.
 */
#include "BattleCommand.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "app/GlobalInstaller.h"
#include "combat/BattleRunner.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Contexts.h"
#include "engine/storage/Files.h"
#include "library/ZBGlobalInstaller.h"

int BattleCommand::Run() const {
    std::vector<Combat::BattleInput> script;
    if (!scriptFile.empty()) {
        std::string error;
        const std::optional<std::string> text = engine::Files::ReadText(scriptFile, &error);
        if (!text) {
            engine::Log::Error("--battle: cannot read the script " + scriptFile + ": " + error);
            return 2;
        }
        auto parsed = Combat::BattleRunner::ParseScript(*text, error);
        if (!parsed) {
            engine::Log::Error("--battle: " + scriptFile + ": " + error);
            return 2;
        }
        script = std::move(*parsed);
    }
    engine::AppConfig config;
    config.title = "Vize battle";
    config.fixedFrameTime = frameTime;
    engine::App app(std::make_unique<engine::HeadlessPlatform>(), config);
    if (!app.Open()) return 1;
    auto& project = engine::ProjectContext::Get();
    project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
    project.AddInstaller<GlobalInstaller>();
    project.Install();
    // Seeded after the installation, so numbers drawn there cannot shift the sequence that the new
    // states and the fight see.
    engine::Random::InitState(seed);
    Combat::BattleRunner::NewGameStates(project.Container());
    auto* runner = engine::SceneObject::Create("Battle")->AddComponent<Combat::BattleRunner>();
    runner->AutoPlayer = autoPlayer;
    if (!runner->Begin(project.Container(), stage, std::move(script), nullptr)) return 2;
    // A Step that returns false also ends the loop; an unfinished fight then takes the exit code 3
    // path below.
    while (!runner->Finished() && !runner->Stalled())
        if (!app.Step()) break;
    // Printed before the outcome is checked, so a stalled fight still shows how far it got.
    std::fputs(runner->Text().c_str(), stdout);
    std::fflush(stdout);
    if (!runner->Finished()) {
        engine::Log::Error("--battle: the fight on " + stage + " did not end within " +
                           std::to_string(static_cast<int>(Combat::BattleRunner::StallLimit)) + " game seconds");
        return 3;
    }
    return 0;
}
