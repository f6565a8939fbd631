# Fills the folder SITE from PAGE, PROGRAM and ASSETS. A settings.json that is there already is the operator's, and stays.
file(GLOB stale ${SITE}/*)
list(REMOVE_ITEM stale ${SITE}/settings.json)
file(REMOVE_RECURSE ${SITE}/assets ${stale})
if(NOT EXISTS ${SITE}/settings.json)
    file(COPY ${PAGE}/settings.json DESTINATION ${SITE})
endif()
file(COPY ${PAGE}/ ${PROGRAM}/murkon.js ${PROGRAM}/murkon.wasm DESTINATION ${SITE} PATTERN settings.json EXCLUDE)
file(COPY ${ASSETS}/ DESTINATION ${SITE}/assets)

# A server that knows the custom sends these in place of the files that they lie beside.
file(GLOB_RECURSE compressible ${SITE}/*.js ${SITE}/*.wasm ${SITE}/*.svg ${SITE}/*.xml ${SITE}/*.txt)
execute_process(COMMAND gzip --best --keep --no-name ${compressible} COMMAND_ERROR_IS_FATAL ANY)
file(TOUCH ${SITE}/index.html)
