/*
 * Runs one TensorFlow Lite model through the library's C functions, which are looked up by name at
 * run time. Construction reads the file, creates the model and its interpreter, resizes the inputs
 * and then allocates the tensors, in that order, because a resize makes an earlier allocation
 * invalid. A user then repeats `SetInput`, `Invoke` and `Output`. Checks on the model go through
 * `Require`, which throws with the file's name.
 */
#include "holo/inference/interpreter.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <tensorflow/lite/c/c_api.h>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "holo/settings.h"

namespace orvanta::holo {
namespace {

constexpr int kThreads = 2;

// Both statics are set on the first call. A failed load is kept as null, so later calls throw
// again without another try.
void* Library() {
    static const auto file = ProgramFolder() / "libtensorflowlite_c.so";
    static void* const library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw ModelError(fmt::format("The library {} cannot be loaded", file.string()));
    return library;
}

// Null when the library lacks the name, which lets `Create` ask for the GPU functions without
// failing.
template <class Function>
Function* Optional(const char* name) {
    return reinterpret_cast<Function*>(dlsym(Library(), name));
}

// Linking the library would make every start of the application pay for it.
#define TFLITE(function) Optional<decltype(TfLite##function)>("TfLite" #function)

Interpreter::Shape ShapeOf(const TfLiteTensor* tensor) {
    Interpreter::Shape shape;
    for (int axis = 0; axis < TFLITE(TensorNumDims)(tensor); ++axis) shape.push_back(TFLITE(TensorDim)(tensor, axis));
    return shape;
}

std::string Describe(const TfLiteTensor* tensor) {
    const char* name = TFLITE(TensorName)(tensor);
    return fmt::format("{} [{}]", name ? name : "", fmt::join(ShapeOf(tensor), ", "));
}

}  // namespace

Interpreter::Interpreter(const std::filesystem::path& modelPath, const std::vector<Shape>& inputShapes)
    : file_(Settings::streamingAssets / modelPath), bytes_(ReadFile(file_).value_or("")) {
    // An unreadable file has become an empty string, so it fails here just as an empty one does.
    Require(!bytes_.empty(), "cannot be read");
    Create();
    // Logged before the resizing, so the log shows the shapes that the model itself declares.
    LogIOInfo();
    for (int index = 0; const Shape& shape : inputShapes) {
        // `InputShape` runs first and also checks that the input exists and takes floats; `index`
        // rises only after that use. The number of axes must agree, not their lengths: {1, 256,
        // 256, 3} can be asked for in place of {1, 224, 224, 3}, but {256, 256, 3} cannot.
        Require(InputShape(index).size() == shape.size() &&
                    TFLITE(InterpreterResizeInputTensor)(interpreter_.get(), index++, shape.data(), shape.size()) ==
                        kTfLiteOk,
                "has an input of the wrong shape");
    }
    Require(TFLITE(InterpreterAllocateTensors)(interpreter_.get()) == kTfLiteOk, "does not fit its inputs");
}

void Interpreter::Create() {
    model_ = {TFLITE(ModelCreate)(bytes_.data(), bytes_.size()), TFLITE(ModelDelete)};
    Require(model_ != nullptr, "is no TensorFlow Lite model");

    // The options are needed only while the interpreter is created, so they are freed when this
    // function ends. The delegate must live as long as the interpreter and stays in `gpu_`.
    const Owned<TfLiteInterpreterOptions> options{TFLITE(InterpreterOptionsCreate)(), TFLITE(InterpreterOptionsDelete)};
    TFLITE(InterpreterOptionsSetNumThreads)(options.get(), kThreads);
    if (const auto create = Optional<TfLiteDelegate*(const void*)>("TfLiteGpuDelegateV2Create"))
        gpu_ = {create(nullptr), Optional<void(TfLiteDelegate*)>("TfLiteGpuDelegateV2Delete")};
    if (gpu_)
        TFLITE(InterpreterOptionsAddDelegate)(options.get(), gpu_.get());
    else
        Log::Info(fmt::format("No GPU delegate: {} runs on the CPU", file_.filename().string()));

    interpreter_ = {TFLITE(InterpreterCreate)(model_.get(), options.get()), TFLITE(InterpreterDelete)};
    Require(interpreter_ != nullptr, "cannot be run by this library");
}

void Interpreter::LogIOInfo() const {
    const TfLiteInterpreter* model = interpreter_.get();
    std::vector<std::string> lines;
    for (int i = 0; i < TFLITE(InterpreterGetInputTensorCount)(model); ++i)
        lines.push_back(fmt::format("intput {}: {}", i, Describe(TFLITE(InterpreterGetInputTensor)(model, i))));
    for (int i = 0; i < TFLITE(InterpreterGetOutputTensorCount)(model); ++i)
        lines.push_back(fmt::format("output {}: {}", i, Describe(TFLITE(InterpreterGetOutputTensor)(model, i))));
    Log::Info(fmt::format("{}", fmt::join(lines, "\n")));
}

Interpreter::Shape Interpreter::InputShape(int index) const {
    Require(index < TFLITE(InterpreterGetInputTensorCount)(interpreter_.get()), "has too few inputs");
    const TfLiteTensor* tensor = TFLITE(InterpreterGetInputTensor)(interpreter_.get(), index);
    Require(TFLITE(TensorType)(tensor) == kTfLiteFloat32, "does not take floats");
    return ShapeOf(tensor);
}

// Compares counts of values, not axes: a count of 10 accepts [10] as well as [1, 10].
void Interpreter::RequireOutputs(const std::vector<size_t>& counts) const {
    for (int index = 0; const size_t count : counts)
        Require(Output(index++).size() == count, "has an output of the wrong shape");
}

// The library refuses a size other than the tensor's own: [1, 4, 4, 3] needs 48 floats, or 192
// bytes.
void Interpreter::SetInput(int index, std::span<const float> values) {
    TfLiteTensor* tensor = TFLITE(InterpreterGetInputTensor)(interpreter_.get(), index);
    Require(TFLITE(TensorCopyFromBuffer)(tensor, values.data(), values.size_bytes()) == kTfLiteOk, "refused its input");
}

void Interpreter::Invoke() { Require(TFLITE(InterpreterInvoke)(interpreter_.get()) == kTfLiteOk, "failed to run"); }

// The span looks straight into the tensor's memory, without a copy; 40 bytes give 10 floats.
std::span<const float> Interpreter::Output(int index) const {
    Require(index < TFLITE(InterpreterGetOutputTensorCount)(interpreter_.get()), "has too few outputs");
    const TfLiteTensor* tensor = TFLITE(InterpreterGetOutputTensor)(interpreter_.get(), index);
    Require(TFLITE(TensorType)(tensor) == kTfLiteFloat32, "does not give floats");
    return {static_cast<const float*>(TFLITE(TensorData)(tensor)), TFLITE(TensorByteSize)(tensor) / sizeof(float)};
}

void Interpreter::Require(bool condition, std::string_view problem) const {
    if (!condition) throw ModelError(fmt::format("The model {} {}", file_.string(), problem));
}

}  // namespace orvanta::holo
