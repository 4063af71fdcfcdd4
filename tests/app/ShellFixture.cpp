/*
 * Sets up and tears down the headless runs of the app tests: the world comes first, then the
 * picture or the record of loaded scenes is hooked to it, then the root is installed if wanted. At
 * the end the error log is checked before the world goes.
 */
#include "ShellFixture.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "library/BuildSettings.h"
#include "scenes/MainBase.h"
#include "scenes/ScenesManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/loc/Localization.h"
#include "library/GlobalManager.h"
#include "library/ZBDebug.h"
#include "library/ZBInput.h"
#include "persistence/SaveSystem.h"
#include "library/UserSettings.h"
#include "presentation/Music.h"
#include "state/Tutorial.h"
#include "ui/Popup.h"

namespace shell {

PictureWorld::PictureWorld(int width, int height) : picture(width, height) {
    picture.Attach(harness.Platform());
    engine::RenderSystem::Get();
    InstallRoot();
}

ShellTest::ShellTest(bool installRoot) {
    harness_ = std::make_unique<engine::testing::Harness>();
    W().SceneLoaded.Add([this](const std::string& name) { loaded_.push_back(name); });
    if (installRoot) InstallRoot();
}

// Errors() reads through harness_, so the check must precede the reset.
ShellTest::~ShellTest() {
    if (!allowErrors_) {
        EXPECT_EQ(Errors(), "");
    }
    harness_.reset();  // the test's run goes with its world
}

// Each error ends in a newline, which exact comparisons must include.
std::string ShellTest::Errors() const {
    std::ostringstream out;
    for (const auto& line : harness_->Logs().Entries())
        if (line.level == engine::LogLevel::Error) out << line.message << "\n";
    return out.str();
}

}  // namespace shell
