/*
 * Turns exceptions into readable text, logs them and, while an engine runs, records them there. An
 * `AssetError` is also noted in `AssetFailure`.
 */
#include "engine/core/Errors.h"

#include "engine/core/AssetFailure.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <cxxabi.h>

namespace engine {
namespace {

std::string ReadableName(const std::type_info& type) {
    // The demangler returns a `malloc` buffer, or null on failure, when the raw name serves; hence
    // the copy before `free`.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

std::string Describe(const std::exception_ptr& error) {
    try {
        // Rethrowing gives access to the exception behind the pointer, and `typeid` then names its
        // dynamic type.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return ReadableName(typeid(exception)) + ": " + exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

void NoteAssetFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const AssetError& failure) {
        auto& message = AssetFailure::Get().Message;
        // Keeps the first failure's message; later ones do not replace it.
        message = message.value_or(failure.what());
    } catch (...) {
        // The game goes on after any other fault.
    }
}

} // namespace

void ThrowNullReference(const std::type_info& type) {
    throw NullReferenceError("null reference to " + ReadableName(type));
}

void ReportException(std::exception_ptr error) noexcept {
    const std::string text = Describe(error);
    Log::Write(LogType::Exception, text);
    // `Current()` throws without an engine, which would end the process from this `noexcept`
    // function.
    if (Engine::IsRunning()) {
        Engine::Current().RecordException(text);
        NoteAssetFailure(error);
    }
}

} // namespace engine
