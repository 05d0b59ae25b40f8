/*
 * Reads a JSON array into a call list and copies call lists for cloning, leaving each entry to the
 * two helpers in detail.
 */
#pragma once
// Call lists read from a list of {"target", "component", "method", "arg"}.
#include "platform/core/CallList.h"
#include "platform/core/Reflection.h"

namespace bistro::platform {

namespace detail {
bool ReadWiredCall(const Json& j, WiredCall& out, LoadContext& ctx, const std::string& p);
void CopyWiredCall(const WiredCall& s, WiredCall& d, CloneContext& ctx);
}  // namespace detail

template <class... A>
struct FieldCodec<CallList<A...>> {
    static bool Read(const Json& j, CallList<A...>& out, LoadContext& ctx, const std::string& p) {
        if (!j.is_array()) {
            ctx.Fail(p, "expected a list of calls, found " + JsonTypeName(j));
            return false;
        }
        std::vector<WiredCall> calls(j.size());
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            // The helper stands left of &&, so later entries are still read after one fails. Entry
            // 2 gets the path p + "/2".
            ok = detail::ReadWiredCall(j[i], calls[i], ctx, p + "/" + std::to_string(i)) && ok;
        }
        // Replaces the list only when each entry was read, so a failure leaves the old calls in
        // place.
        if (ok) out.calls = std::move(calls);
        return ok;
    }
    static void Copy(const CallList<A...>& s, CallList<A...>& d, CloneContext& ctx) {
        d.calls.resize(s.calls.size());
        for (std::size_t i = 0; i < s.calls.size(); ++i)
            detail::CopyWiredCall(s.calls[i], d.calls[i], ctx);
    }
};

}  // namespace bistro::platform
