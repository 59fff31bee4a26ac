#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

struct TfLiteDelegate;
struct TfLiteInterpreter;
struct TfLiteModel;

namespace orvanta::holo {

/// A model that is missing, damaged or of another shape than its user needs.
struct ModelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One TensorFlow Lite model of float tensors. The library is loaded with the first. All failures throw `ModelError`.
class Interpreter {
public:
    using Shape = std::vector<int>;

    /// A relative path starts at `Settings::streamingAssets`. `inputShapes` replace those that the model declares.
    explicit Interpreter(const std::filesystem::path& modelPath, const std::vector<Shape>& inputShapes = {});

    Shape InputShape(int index) const;
    /// Checks that the first outputs have these numbers of values.
    void RequireOutputs(const std::vector<size_t>& counts) const;

    void SetInput(int index, std::span<const float> values);
    void Invoke();
    /// Valid until the next `Invoke`.
    std::span<const float> Output(int index) const;

    void Require(bool condition, std::string_view problem) const;

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void Create();
    void LogIOInfo() const;

    std::filesystem::path file_;
    // Each of these must outlive the ones after it.
    std::string bytes_;
    Owned<TfLiteModel> model_{nullptr, nullptr};
    Owned<TfLiteDelegate> gpu_{nullptr, nullptr};
    Owned<TfLiteInterpreter> interpreter_{nullptr, nullptr};
};

}  // namespace orvanta::holo
