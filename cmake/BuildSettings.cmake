# Hosts, keys and passwords are build settings compiled into one generated header,
# never literals in code. Override any of them with -D on the configure line.
set(SPINDROP_PACKAGE_NAME "com.spindrop.game" CACHE STRING "Application package name")
set(SPINDROP_COMPANY_NAME "Spindrop Games" CACHE STRING "Application company name")
set(SPINDROP_VERSION "${PROJECT_VERSION}" CACHE STRING "Application version")
set(SPINDROP_PREFS_PASSWORD "Sp1nDr0p!Pr3fs#K3y$2026&t0w3r*b4l" CACHE STRING
    "Default password of the encrypted preference helpers")
set(SPINDROP_MEDIATION_SDK_KEY "spindrop-local-mediation-key" CACHE STRING
    "Mediation SDK key")
set(SPINDROP_CONSENT_HOST_PRIMARY "https://consent.spindrop.example" CACHE STRING
    "Consent document source for the publisher's own company name")
set(SPINDROP_CONSENT_HOST_SECONDARY "https://consent-alt.spindrop.example" CACHE STRING
    "Consent document source for every other company name")
set(SPINDROP_VPN_CHECK_HOST "https://vpncheck.spindrop.example" CACHE STRING "VPN check host")
set(SPINDROP_STATS_HOST "https://stats.spindrop.example" CACHE STRING "Progress stats host")
set(SPINDROP_STORE_HOST "https://play.google.com" CACHE STRING
    "App store whose details pages the store links open")

set(SPINDROP_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/cmake/build_settings.h.in
               ${SPINDROP_GENERATED_DIR}/spindrop/build_settings.h @ONLY)

add_library(spindrop_build_settings INTERFACE)
add_library(spindrop::build_settings ALIAS spindrop_build_settings)
target_include_directories(spindrop_build_settings INTERFACE ${SPINDROP_GENERATED_DIR})
target_compile_definitions(spindrop_build_settings INTERFACE
                           SPINDROP_SOURCE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
