/*
 * Answers calls to one function, "validateDebugger", by looking the caller's id up in the
 * "allowList" setting. The work goes through Answer, so an offline or failing service fails the
 * call before the name is checked.
 */
#include "platform/ICallableFunctions.h"
#include "platform/local/LocalService.h"

#include <algorithm>

namespace platform {
namespace {

const ServiceName Name("functions");

class LocalCallableFunctions final : public LocalService, public ICallableFunctions {
public:
    LocalCallableFunctions() : LocalService(Name) {}

    Future<Json> Call(std::string function, Json arguments) override {
        return Answer([this, function, arguments]() -> Json {
            if (function != "validateDebugger") {
                throw ServiceError(fmt::format("There is no function {}", function));
            }
            return Json::Members{{"IsAllowed", IsOnAllowList(arguments.At("attributionId"))}};
        });
    }

private:
    bool IsOnAllowList(const Json& attributionId) const {
        const Json list = Setting("allowList");
        // A setting that is not an array allows nobody, and an empty id is turned down even if the
        // list holds one. With the list ["a1"], "a1" gives true and "b2" false.
        return list.IsArray() && !attributionId.AsString().empty() &&
               std::ranges::find(list.AsArray(), attributionId) != list.AsArray().end();
    }
};

} // namespace

std::unique_ptr<ICallableFunctions> ICallableFunctions::CreateDefault() {
    return std::make_unique<LocalCallableFunctions>();
}

} // namespace platform
