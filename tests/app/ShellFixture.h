#pragma once
// A headless world for the shell's tests: the run's class-wide state reset before and after each
// test, a main camera, and (unless asked otherwise) the project container filled by the library's
// and the game's root installers, as the game does before its first scene. A test fails when it
// logs an error it did not allow.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/di/Contexts.h"
#include "engine/render/GoldenImage.h"
#include "engine/testing/Harness.h"

#include "GameFixture.h"

namespace shell {

using gametest::InstallRoot;

/// A headless world that draws into a picture of the given size through the software renderer,
/// with the root installed (the shots and golden pictures of whole screens).
struct PictureWorld {
    engine::testing::golden::Canvas picture;  // before the harness: it must outlive the world
    engine::testing::Harness harness;
    PictureWorld(int width, int height);
};

class ShellTest : public ::testing::Test {
public:
    void AllowErrors() { allowErrors_ = true; }
    std::string Errors() const;

protected:
    explicit ShellTest(bool installRoot = true);
    ~ShellTest() override;

    engine::testing::Harness& H() { return *harness_; }
    engine::World& W() { return harness_->GetWorld(); }
    engine::DiContainer& C() { return engine::ProjectContext::Get().Container(); }
    template <typename T>
    T* Single() {
        return C().Resolve<engine::Ref<T>>().Get();
    }
    template <typename T>
    T& Plain() {
        return *C().Resolve<T*>();
    }
    void Step(int frames = 1) { harness_->Step(frames); }
    void Seconds(float s) { harness_->StepSeconds(s); }
    /// The scenes loaded so far, in order.
    const std::vector<std::string>& Loaded() const { return loaded_; }
    std::string ActiveScene() { return W().ActiveSceneName(); }
private:
    std::unique_ptr<engine::testing::Harness> harness_;
    std::vector<std::string> loaded_;
    bool allowErrors_ = false;
};

}  // namespace shell
