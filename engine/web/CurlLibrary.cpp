/*
 * Opens libcurl at run time and fills a table with the addresses of its functions, so that callers
 * go through the table instead of linking to the library. Curl runs Open on its first call and
 * keeps the outcome, success or failure, for the rest of the run.
 */
#include "engine/web/CurlLibrary.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/DynamicSymbol.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* LibraryName = "libcurl.so.4";

const CurlCalls* Open() {
    // Static because the returned pointer must stay valid after Open returns.
    static CurlCalls c;
    void* lib = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        Log::Error(std::string("http: cannot open ") + LibraryName + " (" + dlerror() +
                   "); no request reaches the network in this run");
        return nullptr;
    }
    // All or nothing: one missing function makes the whole library unusable, so callers need no
    // null check for single entries. The chain stops at the first failure.
    bool ok = FindSymbol(lib, "curl_global_init", c.global_init) && FindSymbol(lib, "curl_free", c.free) &&
              FindSymbol(lib, "curl_easy_init", c.easy_init) && FindSymbol(lib, "curl_easy_cleanup", c.easy_cleanup) &&
              FindSymbol(lib, "curl_easy_setopt", c.easy_setopt) && FindSymbol(lib, "curl_easy_getinfo", c.easy_getinfo) &&
              FindSymbol(lib, "curl_easy_strerror", c.easy_strerror) &&
              FindSymbol(lib, "curl_slist_append", c.slist_append) &&
              FindSymbol(lib, "curl_slist_free_all", c.slist_free_all) && FindSymbol(lib, "curl_multi_init", c.multi_init) &&
              FindSymbol(lib, "curl_multi_cleanup", c.multi_cleanup) &&
              FindSymbol(lib, "curl_multi_add_handle", c.multi_add_handle) &&
              FindSymbol(lib, "curl_multi_remove_handle", c.multi_remove_handle) &&
              FindSymbol(lib, "curl_multi_perform", c.multi_perform) && FindSymbol(lib, "curl_multi_poll", c.multi_poll) &&
              FindSymbol(lib, "curl_multi_wakeup", c.multi_wakeup) &&
              FindSymbol(lib, "curl_multi_info_read", c.multi_info_read) && FindSymbol(lib, "curl_url", c.url) &&
              FindSymbol(lib, "curl_url_cleanup", c.url_cleanup) && FindSymbol(lib, "curl_url_get", c.url_get) &&
              FindSymbol(lib, "curl_url_set", c.url_set);
    if (!ok) {
        // The message is built before dlclose, which may replace the error text that dlerror
        // returns.
        Log::Error(std::string("http: cannot use ") + LibraryName + " (" + dlerror() +
                   "); no request reaches the network in this run");
        dlclose(lib);
        return nullptr;
    }
    // Never closed: curl keeps threads and TLS state that outlive any one client.
    c.global_init(CURL_GLOBAL_DEFAULT);
    return &c;
}

}  // namespace

const CurlCalls* Curl() {
    // Initialization of a local static runs once even when threads race here, so global_init is
    // not repeated. A failed open is kept as null and not tried again.
    static const CurlCalls* calls = Open();
    return calls;
}

}  // namespace engine
