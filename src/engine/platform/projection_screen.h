#pragma once

#include <functional>
#include <memory>
#include <string>

namespace orvanta {

/// A library that shows the training on a second screen while the application's window is put away. There is none for
/// Linux; a port installs its own, and has it call back on the main thread.
class ProjectionScreen {
public:
    using Callback = std::function<std::string(const std::string&)>;

    static inline std::unique_ptr<ProjectionScreen> installed;

    virtual ~ProjectionScreen() = default;

    virtual int GetHandle() = 0;
    virtual void SetCallBack(int slot, Callback callback) = 0;
    virtual void Start() = 0;
    virtual void Exit() = 0;
    virtual void SetParam(int slot, float value) = 0;
    virtual void SetModel(int slot, int value) = 0;
    virtual bool GetKeUpPress() = 0;
    virtual bool GetKeDownPress() = 0;
    /// Minimises or maximises the application's own window.
    virtual void ShowWindow(bool maximised) = 0;
};

}  // namespace orvanta
