# Fails when the translation file TS has a message without its Bokmål: lrelease itself only
# reports them.
file(READ ${TS} text)
string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${text}")
list(LENGTH unfinished count)
if(count GREATER 0)
    message(FATAL_ERROR "${TS}: ${count} messages have no finished translation")
endif()
