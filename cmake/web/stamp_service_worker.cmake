# Writes the page's service worker with its cache named after the game's version and a hash of
# the files it caches: a rebuild that changes any of them is a new cache, taken on the next visit.
# cmake -DSITE=<site dir> -DTEMPLATE=<sw.js.in> -DVERSION=<x.y.z> -P stamp_service_worker.cmake
set(hashed "")
foreach(file isleheist.js isleheist.wasm isleheist.data index.html boot.js manifest.webmanifest
        icon.svg)
    file(SHA256 "${SITE}/${file}" hash)
    string(APPEND hashed "${hash}")
endforeach()
string(SHA256 hash "${hashed}")
string(SUBSTRING "${hash}" 0 12 hash)
set(CACHE_NAME "isleheist-${VERSION}-${hash}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
