# The hardening a Debian package's programs get: dpkg-buildflags' stack
# protector, fortified library calls and read-only relocations bound at
# start-up. Only in an optimised build without the sanitizers, the build the
# package is made from: _FORTIFY_SOURCE needs the optimiser (an unoptimised
# build warns, and -Werror stops it), and the sanitizers check the same
# things their own way. The build type keeps its own optimisation and debug
# information, so the programs draw as without it; the paths stay as they are,
# so that compiled objects are shared between checkouts.
set(VORLANE_HARDENING_BUILD_TYPES Release RelWithDebInfo MinSizeRel)
# Whether this build's programs are hardened: the package test checks them
# only then.
set(VORLANE_HARDENED OFF)

function(vorlane_dpkg_buildflags variable output)
  execute_process(
    COMMAND
      ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
      "DEB_${variable}_MAINT_STRIP=-g -O2" ${VORLANE_DPKG_BUILDFLAGS} --get ${variable}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${output} ${flags} PARENT_SCOPE)
endfunction()

if(CMAKE_BUILD_TYPE IN_LIST VORLANE_HARDENING_BUILD_TYPES AND NOT VORLANE_SANITIZE)
  find_program(VORLANE_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  vorlane_dpkg_buildflags(CPPFLAGS hardening_cppflags)
  vorlane_dpkg_buildflags(CXXFLAGS hardening_cxxflags)
  vorlane_dpkg_buildflags(LDFLAGS hardening_ldflags)
  add_compile_options(${hardening_cppflags} ${hardening_cxxflags})
  add_link_options(${hardening_ldflags})
  set(VORLANE_HARDENED ON)
  list(JOIN hardening_cppflags " " shown_cppflags)
  list(JOIN hardening_cxxflags " " shown_cxxflags)
  list(JOIN hardening_ldflags " " shown_ldflags)
  message(STATUS "Hardening: ${shown_cppflags} ${shown_cxxflags} ${shown_ldflags}")
endif()
