// The five job scripts of the stick and its warning texts. Lines are written exactly as they
// stand here, indentation and trailing blanks included.

#include "stick/ScriptTemplates.h"

#include <stdexcept>

namespace flokk {

namespace {

// flag9 and flag10 are named for their place in the section, counting HEADER as 0. The spring
// weighing has them in the opposite order from the other jobs, so they are passed as whole lines.
ScriptText Header(const char* time, const char* flag9, const char* flag10) {
    return {"HEADER", "FJELLSOTDATA ", "2010/04/30", time,  "dd/mm/yyyy", "hh:mm:ss",
            ";",      "LOG_false",     ",",          flag9, flag10,       "END"};
}

// The two must be different objects, as a vector cannot insert a range of its own elements.
void Add(ScriptText& to, const ScriptText& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}
// The count must not be negative, since the cast would turn it into a huge number. Zero adds
// nothing.
void Blank(ScriptText& to, int count) {
    to.insert(to.end(), static_cast<std::size_t>(count), "");
}

ScriptText Title(const char* title) {
    return {std::string("//****//") + title + "//*********"};
}

// Builds one macro: its name line, then the action, screen and control areas in that order, with a
// tab before each inner line. An empty list still gives the begin and end lines of its area. The
// name is what the menu's "M1:" lines refer to, so a macro renamed here must be renamed there.
ScriptText Macro(const char* name, const ScriptText& action, const ScriptText& screen,
                 const ScriptText& control) {
    ScriptText lines{std::string("begin_macro:") + name, "begin_action_area"};
    for (const auto& line : action)
        lines.push_back("\t" + line);
    lines.push_back("end_action_area");
    lines.push_back("begin_screen");
    for (const auto& line : screen)
        lines.push_back("\t" + line);
    lines.push_back("end_screen");
    lines.push_back("begin_control_area");
    for (const auto& line : control)
        lines.push_back("\t" + line);
    lines.push_back("end_control_area");
    lines.push_back("end_macro");
    return lines;
}

// This and the other constant blocks are filled when the program starts and copied when
// ScriptTemplate is first called. That call must therefore not come from the initialiser of a
// global in another source file, which may run before them.
const ScriptText WeighingGlobals = {"GLOBAL", "0:003,5", "1:203,5", "2:000,0", "3:000,0", "END"};
// Complete with its END, and put into each job's script by Script. The blank before "//" is part
// of the line.
const ScriptText Messages = {"MESSAGE", " //0:not", " //1:not", "END"};

// The same macro under two names: SERIE in the weighings, DATO in matings and scanning. The lines
// that begin with "//" are written to the script like the others.
ScriptText PortMacro(const char* name) {
    return Macro(name, {},
                 {"PrintText(0,9,2,\"Serieport:\")", "RSOnOff(67,10,2)",
                  "//PrintText(0,20,2,\"Blåtann:\")", "//SetBTOnOff(67,21,2)",
                  "//PrintText(0,37,2,\"Pinkode\")", "//SetBTPin(67,37,1)"},
                 {});
}

// Makes the macro BTLES for each job. weighing adds the lines that show IND, a field found only in
// the weighings' tables. copy decides whether the control area holds Copy(table); the spring
// weighing leaves it empty.
ScriptText NumberReading(const char* heading, bool weighing, bool copy) {
    ScriptText screen = {std::string("PrintText(0,0,0,\"") + heading + "\")", "DrawLine(0,6,127,6)",
                         "PrintText(0,8,3,\"Dyrets ID:\")", "PrintField(0,20,3,EID)"};
    if (weighing) {
        screen.push_back("PrintText(0,40,2,\"Indeks :\")");
        screen.push_back("PrintField(80,40,3,IND)");
    }
    return Macro("BTLES", {"ReadNew(EID)"}, screen,
                 copy ? ScriptText{"Copy(table)"} : ScriptText{});
}

// Shared by the five scripts. It is not built by Macro, so the tabs stand in the lines themselves.
const ScriptText StartScreen = {"START_SCREEN",
                                "begin_screen",
                                "\tPrintText(0,0,0,\"FJELLSOT DATA\")",
                                "\tDrawLine(0,6,127,6)",
                                "\tPrintText(23,20,5,\"Flokkreg\")",
                                "\tDrawLine(0,56,127,56)",
                                "\tPrintText(0,58,0,\"ORV:\")",
                                "\tPrintVersion(21,58,0)",
                                "end_screen",
                                "END"};

// Adds the section's first and last line, so the jobs pass just the lines between them.
ScriptText Menu(const ScriptText& lines) {
    ScriptText menu{"MENU"};
    Add(menu, lines);
    menu.push_back("END");
    return menu;
}

// What sets one job's script apart; every script is laid out the same way around it.
struct ScriptParts {
    // The jobs fill these members by position, so a member added or moved here means changing each
    // brace list below. header, table and globals are whole sections with their own first line and
    // END.
    ScriptText header;
    // The numbers of blank lines differ from job to job and are kept as data, so that each script
    // comes out line for line as intended.
    int blanksBeforeTable;
    ScriptText table;
    int blanksAfterTable;
    ScriptText globals;
    int blanksBeforeMessages;
    ScriptText macros; // after the line "MACRO"
    // Null when the job has no comment line above its menu.
    const char* menuComment;
    // Without MENU and END, which the Menu function adds.
    ScriptText menu;
};

// Puts the sections in the order HEADER, TABLE, GLOBAL, MESSAGE, MACRO, MENU, START_SCREEN. The
// warning texts are not included: they come last in a full script and are fetched through
// WarningBlock.
ScriptText Script(const ScriptParts& parts) {
    ScriptText s = parts.header;
    Blank(s, parts.blanksBeforeTable);
    Add(s, parts.table);
    Blank(s, parts.blanksAfterTable);
    Add(s, parts.globals);
    Blank(s, parts.blanksBeforeMessages);
    Add(s, Messages);
    Blank(s, 2);
    s.push_back("MACRO");
    Add(s, parts.macros);
    // This END closes the MACRO section; the macros themselves end with end_macro.
    Add(s, {"END", "//end makro"});
    if (parts.menuComment)
        s.push_back(parts.menuComment);
    Add(s, Menu(parts.menu));
    Add(s, StartScreen);
    return s;
}

// A titled part of the macros; a title alone stands for a macro the stick no longer has.
ScriptText Section(const char* title, const ScriptText& macro = {}) {
    // With no macro given, the title is the only line.
    ScriptText lines = Title(title);
    Add(lines, macro);
    return lines;
}

// Joins the parts in the order given, with no blank lines between them.
ScriptText Sections(std::initializer_list<ScriptText> sections) {
    ScriptText lines;
    for (const ScriptText& section : sections)
        Add(lines, section);
    return lines;
}

// A job without globals still writes the section, just with nothing in it.
const ScriptText NoGlobals = {"GLOBAL", "END"};

// The spring job's table has no LIV field, and its number reading is the one that does not copy to
// the table. The names after "M1:" to "M4:" in the menu must be those given to the macros above
// it: NY_VEIING, SERIE, ZEFVEKT and BTLES.
ScriptText SpringWeighing() {
    return Script(
        {Header("12:34:59", "SM_false", "BT_true"),
         2,
         {"TABLE", "EID;A;1;1;1;0000000 0 0000;00000;", "VEKT;S;0;1;1;###,#;0;",
          "DATOV;D;0;1;1;0000000000;;", "KJONN;S;0;1;1;&;;", "IND;S;0;1;1;###;;",
          "PORT;S;0;1;1;$;0;", "END"},
         6,
         WeighingGlobals,
         0,
         Sections(
             {Section("Vårveging med og uten slipp",
                      Macro("NY_VEIING", {"ReadNew(EID)", "FillExp(DATOV,date())", "Sorting(EID)"},
                            {"PrintText(0,0,0,\"VAARVEKT:\")", "DrawLine(0,6,127,6)",
                             "PrintText(0,8,2,\"ID:\")", "PrintField(18,7,3,EID)",
                             "PrintField(88,20,3,IND)", "PrintField(112,20,3,KJONN)",
                             "PrintText(0,18,2,\"V-Vekt:\")", "EditMaskedField(47,18,2,VEKT)",
                             "PrintText(0,40,1,\"Dato veid:\")", "PrintField(60,40,1,DATOV)"},
                            {"Copy(table)"})),
              Section("Kun slipping"), Section("Registrer død"), Section("Les inn gruppenummer"),
              Section("Valg av serieport med bluetooth", PortMacro("SERIE")),
              Section("Veiing vår Zefvekt",
                      Macro("ZEFVEKT", {"Sorting(EID)", "FillExp(DATOV,date())"},
                            {"PrintText(0,0,2,\"Vårvekt Zef\")",
                             "WSS(80,0,3,EID,VEKT,KJONN,PORT,DATOV,0,0,1,6)",
                             "PrintField(0,15,3,EID)", "PrintText(0,29,2,\"Kj:\")",
                             "PrintField(20,28,3,KJONN)", "PrintText(0,40,2,\"Vekt:\")",
                             "PrintField(38,39,3,VEKT)", "PrintText(80,40,2,\"kg Ut:\")",
                             "PrintText(0,51,2,\"Dato:\")", "EditDateField(33,51,2,DATOV)",
                             "PrintText(31,29,2,\"In:\")", "PrintField(48,28,3,IND)",
                             "PrintField(116,36,4,PORT)", "DrawLine(0,63,127,63)"},
                            {})),
              Section("Kun nummerlesing", NumberReading("NUMMERLESING:", true, false))}),
         "//*******Skjermmenyen//**********",
         {"M0:{Vårvekt.,M1};{Porter,M2};{Zefvekt,M3};{Les nummer,M4}", "M1:NY_VEIING", "M2:SERIE",
          "M3:ZEFVEKT", "M4:BTLES"}});
}

// The weight field is called AVEKT here, not VEKT, and the screen lines that show, edit or weigh
// must use that name. IND also comes before KJONN, unlike in the other two weighings. The Zefvekt
// macro stands first among the sections but third in the menu, which works because the menu finds
// macros by name.
ScriptText OtherWeighings() {
    return Script(
        {Header("18:34:59", "BT_true", "SM_false"),
         3,
         {"TABLE", "EID;A;1;1;1;0000000 0 0000;;", "AVEKT;S;0;1;1;###,#;;",
          "DATOV;D;0;1;1;0000000000;;", "IND;S;0;1;1;###;;", "KJONN;S;0;0;1;&;;",
          "PORT;S;0;1;1;$;0;", "END"},
         5,
         WeighingGlobals,
         1,
         Sections(
             {Section("Andre vekter Zefvekt",
                      Macro("ZEFVEKT", {"Sorting(EID)"},
                            {"PrintText(01,1,1,\"Andre Vekter:\")",
                             "WSS(80,0,3,EID,AVEKT,KJONN,PORT,DATOV,0,0,1,6)", "DrawLine(0,0,85,0)",
                             "PrintField(0,15,3,EID)", "PrintText(0,40,2,\"Vekt:\")",
                             "EditMaskedField(38,39,3,AVEKT)", "PrintText(80,40,2,\"kg Ut:\")",
                             "PrintText(0,51,2,\"Dato:\")", "EditDateField(33,51,2,DATOV)",
                             "PrintText(1,29,2,\"Kjønn:\")", "PrintField(40,28,3,KJONN)",
                             "PrintText(63,29,2,\"In:\")", "PrintField(80,28,3,IND)",
                             "PrintField(116,36,4,PORT)", "DrawLine(0,63,127,63)"},
                            {})),
              Section("Andre vekter manuell",
                      Macro("NY_VEIING", {"ReadNew(EID)", "FillExp(DATOV,date())", "Sorting(EID)"},
                            {"PrintText(0,0,0,\"DYR:\")", "PrintExp(56,0,0,count(*))",
                             "PrintText(113,0,0,\"V.4.3\")", "DrawLine(0,6,127,6)",
                             "PrintText(0,9,2,\"ID:\")", "PrintField(18,8,3,EID)",
                             "PrintText(0,25,2,\"A-Vekt:\")", "EditMaskedField(44,24,2,AVEKT)",
                             "PrintText(0,40,2,\"Dato:\")", "EditDateField(40,40,2,DATOV)",
                             "PrintText(0,51,2,\"Kjønn:\")", "PrintField(40,51,3,KJONN)"},
                            {"Copy(table)"})),
              Section("døde dyr"), Section("Gruppelesing"),
              Section("Valg av serieport og blåtann", PortMacro("SERIE")),
              Section("Kun nummerlesing", NumberReading("Les nummer:", true, true))}),
         nullptr,
         {"M0:{A- vekter,M1};{Serieport,M2};{Zefvekt,M3};{Les nummer,M4}", "M1:NY_VEIING",
          "M2:SERIE", "M3:ZEFVEKT", "M4:BTLES"}});
}

// The only job with a LIV field, chosen as J or N in both weighing macros. The order EID, VEKT,
// DATOV, KJONN, IND, LIV, PORT is also that of the result's fields, so moving a table line moves
// the field for whoever reads the result by position.
ScriptText AutumnWeighing() {
    return Script(
        {Header("18:34:59", "BT_true", "SM_false"),
         1,
         {"TABLE", "EID;A;1;1;1;0000000 0 0000;;", "VEKT;S;0;1;1;###,#;0;",
          "DATOV;D;0;1;1;0000000000;;", "KJONN;S;0;0;1;&;;", "IND;S;0;0;1;###;;",
          "LIV;O;0;1;1;J,N;;", "PORT;S;0;1;1;$;0;", "END"},
         6,
         WeighingGlobals,
         1,
         Sections(
             {Section("Høstvekt vanlig med hjem",
                      Macro("NY_VEIING", {"ReadNew(EID)", "FillExp(DATOV,date())", "Sorting(EID)"},
                            {"PrintText(1,0,0,\"HOSTVEKTER\")", "DrawLine(0,6,127,6)",
                             "PrintText(0,8,2,\"ID:\")", "PrintField(18,7,3,EID)",
                             "PrintField(90,18,3,KJONN)", "PrintField(99,18,2,IND)",
                             "PrintText(0,18,2,\"H-V:\")", "EditMaskedField(28,18,2,VEKT)",
                             "PrintText(0,40,2,\"VeieDato:\")", "EditDateField(59,40,1,DATOV)",
                             "PrintText(0,51,1,\"Påsatt:\")", "EditChoiceField(62,51,1,LIV)"},
                            {"Copy(table)"})),
              Section("omdisp"), Section("Grupperegistrering"),
              Section("Portvalg inkl blue", PortMacro("SERIE")),
              Section("Dette er makro for Zefvekta",
                      Macro("ZEFVEKT", {"Sorting(EID)"},
                            {"WSS(80,0,3,EID,VEKT,KJONN,PORT,DATOV,0,0,1,6)", "DrawLine(0,0,85,0)",
                             "PrintText(0,1,2,\"Påsatt:\")", "EditChoiceField(50,1,2,LIV)",
                             "PrintField(0,15,3,EID)", "PrintText(0,29,2,\"Kj:\")",
                             "PrintField(20,28,3,KJONN)", "PrintText(70,28,3,\"ind\")",
                             "PrintField(90,28,3,IND)", "PrintText(0,40,2,\"Vekt:\")",
                             "PrintField(38,39,3,VEKT)", "PrintText(80,40,2,\"kg Ut:\")",
                             "PrintText(0,51,2,\"Dato:\")", "EditDateField(33,51,2,DATOV)",
                             "//PrintText(0,29,2,\"Kjønn:\")", "//PrintField(40,28,3,KJONN)",
                             "//PrintText(63,29,2,\"In:\")", "PrintField(116,36,4,PORT)",
                             "DrawLine(0,63,127,63)"},
                            {})),
              Section("Kun nummerlesing", NumberReading("Les nummer:", true, true))}),
         "//*********//Hovedmenyen//********",
         {"M0:{Høstvekt,M1};{Serieport,M2};{Zefvekt,M3};{Les nummer,M4}", "M1:NY_VEIING",
          "M2:SERIE", "M3:ZEFVEKT", "M4:BTLES"}});
}

// Matings and scanning: no weight, no globals, the port macro named DATO.
ScriptText WithoutWeighing(const ScriptText& table, ScriptText firstSections,
                           const ScriptText& menu) {
    // firstSections is a copy, so it can be added to here. The job's own sections come first, then
    // the port macro and the number reading, the latter without IND because these tables lack that
    // field.
    Add(firstSections,
        Sections({Section("Velg enheter blåtann", PortMacro("DATO")),
                  Section("Kun nummerlesing", NumberReading("Les nummer:", false, true))}));
    // Blank lines, empty globals and the missing menu comment are the same for both jobs; only the
    // table, the first sections and the menu differ.
    return Script({Header("18:34:59", "BT_true", "SM_false"), 2, table, 1, NoGlobals, 1,
                   firstSections, nullptr, menu});
}

// The mating table holds two animals: EID, read on the screen by EditReadNew while the action's
// ReadNew line is commented out, and VER, read by EditReadField. There is no PORT field. The menu
// has the number reading as M2 and the ports as M3, the reverse of scanning.
ScriptText Matings() {
    return WithoutWeighing(
        {"TABLE", "EID;A;1;1;1;0000000 0 0000;;", "DATOV;D;0;1;1;0000000000;;",
         "VER;A;0;1;1;0000000 0 0000;;", "VERT;S;0;0;1;000000000;;", "END"},
        Section("Dette er paring",
                Macro("NY_VEIING",
                      {"//ReadNew(EID)", "FillExp(DATOV,date())", "Paste(VERT)", "Sorting(EID)"},
                      {"PrintText(0,0,0,\"ANT DYR:\")", "PrintExp(46,0,0,count(*))",
                       "PrintText(115,0,0,\"1.1\")", "DrawLine(0,6,127,6)",
                       "PrintText(0,7,2,\"ID:\")", "EditReadNew(18,7,2,EID)",
                       "PrintText(0,22,2,\"Kårnr.:\")", "EditMaskedField(41,22,2,VERT)",
                       "PrintText(0,37,2,\"Dato:\")", "EditDateField(40,37,2,DATOV)",
                       "PrintText(0,51,2,\"V ID\")", "EditReadField(22,51,2,VER)"},
                      {"Copy(table)"})),
        {"M0:{Paring,M1};{Les nummer,M2};{Velg port,M3}", "M1:NY_VEIING", "M2:BTLES", "M3:DATO"});
}

// The count goes into ANT, typed in on the screen, and the table has neither weight nor port. The
// port macro is named DATO, so "M2:DATO" is the menu item Porter.
ScriptText Scanning() {
    return WithoutWeighing(
        {"TABLE", "EID;A;1;1;1;0000000 0 0000;;", "ANT;S;0;1;1;#;0;", "DATOV;D;0;1;1;0000000000;;",
         "END"},
        Sections(
            {Section("Skann lammetall",
                     Macro("NY_VEIING", {"ReadNew(EID)", "FillExp(DATOV,date())", "Sorting(EID)"},
                           {"PrintText(0,0,0,\"ANT DYR:\")", "PrintExp(46,0,0,count(*))",
                            "PrintText(115,0,0,\"1.1\")", "DrawLine(0,6,127,6)",
                            "PrintText(0,9,2,\"ID:\")", "PrintField(18,8,3,EID)",
                            "PrintText(0,25,2,\"Antall:\")", "EditMaskedField(41,24,2,ANT)",
                            "PrintText(0,40,2,\"Dato:\")", "EditDateField(40,40,2,DATOV)"},
                           {"Copy(table)"})),
             Section("Skriv død")}),
        {"M0:{Skanning,M1};{Porter,M2};{Les Nummer,M3}", "M1:NY_VEIING", "M2:DATO", "M3:BTLES"});
}

// A list and not a map, because order and repeats matter: w_BTACTIVE and w_BTNOACTIVE each stand
// three times with different texts, and a map would keep one of each. Signs such as "/" and "0^"
// within the texts are written as they are.
ScriptText Warnings() {
    const char* const entries[][2] = {
        {"w_WAIT", "Vent!"},
        {"w_UNIQUE", "Verdi må være unik!"},
        {"w_NOEDIT", "Kan ikke endres!"},
        {"w_NOTNULL", "Kan ikke være null!"},
        {"w_LOWBATTERY", "Lavt batteri!"},
        {"w_CHARGEBATTERY", "Lader batteriet!"},
        {"w_NOT_FREE_MEMORY", "Minnet fult!"},
        {"w_NOT_STORED", "IKKE LAGRET!"},
        {"w_STORED", "LAGRET!"},
        {"w_DATE_GOOD", "Dato endret."},
        {"w_DATE_NO_CHANGE", "Dato ikke endret. "},
        {"w_DATE_NOT_GOOD", "Feil dato!"},
        {"w_TIME_GOOD", "Tid endret."},
        {"w_TIME_NO_CHANGE", "Tid ikke endret."},
        {"w_TIME_NOT_GOOD", "Feil tid!"},
        {"w_NOTAG", "IKKE merke."},
        {"w_READING", "Leser merke."},
        {"w_SHUTOFF", "Ha det!"},
        {"w_USBCONNECTED", "USB/tilkoplet!"},
        {"w_NEW_REC", "0^Ny post/laget!"},
        {"w_CHOICE", "Valg:"},
        {"w_FIND", "Finn:"},
        {"w_TAGNOTFIND", "Transponder/ikke funnet!"},
        {"w_TAGEXIST", "0^Transponder/Finnes før!"},
        {"w_YES", "JA"},
        {"w_NOT", "NEI"},
        {"w_BTACTIVE", "BlueTooth/er aktivert."},
        {"w_BTNOACTIVE", "BlueTooth/er stoppet."},
        {"w_BTACTIVE", "RS232/er aktivert."},
        {"w_BTNOACTIVE", "RS232/er stoppet."},
        {"w_ADD_REC", "Vil du/legge inn/ny post?"},
        {"w_DEL_REC", "Vil du/slette/denne post.?"},
        {"w_UNKNOWN_MES", "Unkjent/melding!"},
        {"w_VALEXIST", "Verdien/finnes alt!"},
        {"w_BTACTIVE", "BlueTooth/er aktivert."},
        {"w_BTNOACTIVE", "BlueTooth/lukket."},
        {"w_ON", "Slå på."},
        {"w_OFF", "Slå av."},
        {"w_NOFIND", "Fant ikke nummer."},
        {"w_NOANIMAL", "Ikke sauehummer."},
        {"w_MEMORY", "Minne:"},
    };
    ScriptText s{"WARNING"};
    // Each line gets two blanks in front and a colon between name and text, as in "
    // w_WAIT:Vent!".
    for (const auto& entry : entries)
        s.push_back(std::string("  ") + entry[0] + ":" + entry[1]);
    s.push_back("END");
    return s;
}

} // namespace

// The templates are built at the first call and live as long as the program, so the reference
// stays valid; copy it before changing a script for one send. The array is indexed by the value of
// JobKind and must keep the order spring, other, autumn, matings, scanning. A new job kind needs
// its script at the matching place, or the index runs past the end.
const ScriptText& ScriptTemplate(JobKind jobKind) {
    static const ScriptText templates[] = {SpringWeighing(), OtherWeighings(), AutumnWeighing(),
                                           Matings(), Scanning()};
    return templates[static_cast<std::size_t>(jobKind)];
}

// Kept apart from the templates because it is the same for each job. It is built once, like them,
// and already has its WARNING and END lines.
const ScriptText& WarningBlock() {
    static const ScriptText block = Warnings();
    return block;
}

} // namespace flokk
