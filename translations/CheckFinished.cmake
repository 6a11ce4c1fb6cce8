# Fails when the translation file TS has a message without its translation, naming the first
# ones: lrelease itself only reports them.
file(READ ${TS} text)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<comment>[^<]*</comment>[ \n]*)?<translation type=\"unfinished\"" unfinished "${text}")
list(LENGTH unfinished count)
if(count GREATER 0)
    list(SUBLIST unfinished 0 5 first)
    string(REGEX REPLACE "</source>[^;]*" "" first "${first}")
    string(REPLACE "<source>" "\n  " first "${first}")
    string(REPLACE ";" "" first "${first}")
    message(FATAL_ERROR "${TS}: ${count} texts have no finished translation, among them:${first}")
endif()
