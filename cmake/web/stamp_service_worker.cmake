# Writes the page's service worker with the files it caches and its cache named after the game's
# version and a hash of those files: a rebuild that changes any of them is a new cache, taken on
# the next visit.
# cmake -DSITE=<site dir> -DFILES=<file;...> -DTEMPLATE=<sw.js.in> -DVERSION=<x.y.z>
#       -P stamp_service_worker.cmake
set(hashed "")
set(names "'./'")
foreach(file ${FILES})
    file(SHA256 "${SITE}/${file}" hash)
    string(APPEND hashed "${hash}")
    string(APPEND names ", '${file}'")
endforeach()
string(SHA256 hash "${hashed}")
string(SUBSTRING "${hash}" 0 12 hash)
set(CACHE_NAME "isleheist-${VERSION}-${hash}")
set(CACHED_FILES "[${names}]")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
