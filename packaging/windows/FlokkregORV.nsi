; The farmer's installer: for the user alone, never asking for administrator rights, in Bokmål
; or Nynorsk as the farmer chooses (the program then speaks the same), into a folder the farmer
; can find. The program's folder is also its data folder (the register,
; the archive, the stick's files), where the stick's transfer utility must lie beside it.
; Built by scripts/windows-installer:
;   makensis -DVERSION=1.4 -DPROGRAM=<program folder> -DFILES=<list of its files> -DOUTFILE=<exe>
; FILES is an include of the program's own files for the uninstaller, which removes them by name:
; the farmer's files in the same folder stay.

; 64-bit, as the program: a 32-bit installer would also need Wine's 32-bit half to be tried.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define APP "FlokkregORV"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!define UNINSTALLER "Avinstaller ${APP}.exe"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$PROFILE\${APP}"
; An upgrade proposes the folder the farmer chose the last time.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP} ${VERSION}"

!define MUI_ICON "flokkregorv.ico"
!define MUI_UNICON "${NSISDIR}\Contrib\Graphics\Icons\modern-uninstall.ico"
!define MUI_ABORTWARNING

; The written form is asked first (AskTheWrittenForm), offered from Windows' own language, and
; remembered for an upgrade and for the uninstaller.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"

!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(FolderText)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${APP}.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(RunText)"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "$(UninstalledTitle)"
!define MUI_FINISHPAGE_TEXT "$(UninstalledText)"
!insertmacro MUI_UNPAGE_FINISH

; Bokmål first: the form when Windows speaks neither.
!insertmacro MUI_LANGUAGE "Norwegian"
!insertmacro MUI_LANGUAGE "NorwegianNynorsk"

; How much room the program takes is told with a decimal point ("1.0 KB") whatever the language:
; the page says nothing of it.
SpaceTexts none

; NSIS's own texts of the pages shown, where its Norwegian is wrong: Nynorsk in the program's word
; list's forms (e-infinitives, "den" for things, no Bokmål), Bokmål without slips, and the same
; words for the same things in both ("installasjon", "Tilbake", "Lukk").
LangString ^BackBtn ${LANG_NORWEGIANNYNORSK} "< &Tilbake"
LangString ^CloseBtn ${LANG_NORWEGIANNYNORSK} "&Lukk"
LangString ^ShowDetailsBtn ${LANG_NORWEGIANNYNORSK} "Vis &detaljar"
LangString ^ClickNext ${LANG_NORWEGIANNYNORSK} "Trykk Neste for å halde fram."
LangString ^ClickInstall ${LANG_NORWEGIANNYNORSK} "Trykk Installer for å starte installasjonen."
LangString ^ClickUninstall ${LANG_NORWEGIANNYNORSK} "Trykk Avinstaller for å starte \
avinstallasjonen."
LangString ^UninstallingText ${LANG_NORWEGIANNYNORSK} "$(^NameDA) blir avinstallert frå \
datamaskinen. $_CLICK"
LangString ^UninstallingText ${LANG_NORWEGIAN} "$(^NameDA) blir avinstallert fra datamaskinen. \
$_CLICK"
LangString ^CantWrite ${LANG_NORWEGIANNYNORSK} "Kan ikkje skrive: "
LangString ^SymbolNotFound ${LANG_NORWEGIANNYNORSK} "Fann ikkje symbolet: "
LangString ^CouldNotLoad ${LANG_NORWEGIANNYNORSK} "Kunne ikkje laste: "
LangString ^CreatedUninstaller ${LANG_NORWEGIANNYNORSK} "Avinstalleringsprogrammet er lagt: "
LangString ^Exec ${LANG_NORWEGIANNYNORSK} "Køyrer: "
LangString ^Exec ${LANG_NORWEGIAN} "Kjører: "
LangString ^ErrorDecompressing ${LANG_NORWEGIANNYNORSK} "Feil under utpakking av data! \
Installasjonsprogrammet kan vere skadd."
LangString ^InvalidOpcode ${LANG_NORWEGIANNYNORSK} "Installasjonsprogrammet er skadd: ukjend \
kode"
LangString ^Skipped ${LANG_NORWEGIANNYNORSK} "Hoppa over: "
LangString ^CopyDetails ${LANG_NORWEGIANNYNORSK} "Kopier detaljane til utklippstavla"
LangString ^CopyDetails ${LANG_NORWEGIAN} "Kopier detaljene til utklippstavlen"
LangString ^FileError ${LANG_NORWEGIANNYNORSK} "Feil under opning av fila for skriving: \
$\r$\n$\t$\"$0$\"$\r$\nTrykk Avbryt for å avbryte installasjonen,$\r$\nPrøv igjen for å prøve igjen, \
eller$\r$\nIgnorer for å hoppe over denne fila"
LangString ^FileError_NoIgnore ${LANG_NORWEGIANNYNORSK} "Feil under opning av fila for \
skriving: $\r$\n$\t$\"$0$\"$\r$\nTrykk Prøv igjen for å prøve igjen,$\r$\neller Avbryt for å avbryte \
installasjonen"
LangString ^FileError_NoIgnore ${LANG_NORWEGIAN} "Feil under åpning av fil for skriving: \
$\r$\n$\t$\"$0$\"$\r$\nTrykk Prøv igjen for å prøve igjen,$\r$\neller Avbryt for å avbryte \
installasjonen"

; MUI's own, replaced on purpose.
!pragma warning push
!pragma warning disable 6030
LangString MUI_TEXT_WELCOME_INFO_TITLE ${LANG_NORWEGIANNYNORSK} "Velkommen til installasjonen \
av $(^NameDA)"
LangString MUI_TEXT_WELCOME_INFO_TITLE ${LANG_NORWEGIAN} "Velkommen til installasjonen av \
$(^NameDA)"
LangString MUI_TEXT_DIRECTORY_SUBTITLE ${LANG_NORWEGIANNYNORSK} "Vel kva for mappe du vil \
installere $(^NameDA) i."
LangString MUI_TEXT_INSTALLING_SUBTITLE ${LANG_NORWEGIANNYNORSK} "Vent medan $(^NameDA) blir \
installert."
LangString MUI_TEXT_INSTALLING_SUBTITLE ${LANG_NORWEGIAN} "Vent mens $(^NameDA) blir \
installert."
LangString MUI_TEXT_FINISH_TITLE ${LANG_NORWEGIANNYNORSK} "Installasjonen er ferdig"
LangString MUI_TEXT_FINISH_SUBTITLE ${LANG_NORWEGIANNYNORSK} "Installasjonen gjekk utan feil."
LangString MUI_TEXT_ABORT_TITLE ${LANG_NORWEGIANNYNORSK} "Installasjonen er avbroten"
LangString MUI_TEXT_ABORT_SUBTITLE ${LANG_NORWEGIANNYNORSK} "Installasjonen vart ikkje \
fullført."
LangString MUI_TEXT_ABORTWARNING ${LANG_NORWEGIANNYNORSK} "Er du sikker på at du vil avslutte \
installasjonen av $(^Name)?"
LangString MUI_UNTEXT_CONFIRM_SUBTITLE ${LANG_NORWEGIANNYNORSK} "Fjern $(^NameDA) frå \
datamaskinen."
LangString MUI_UNTEXT_CONFIRM_SUBTITLE ${LANG_NORWEGIAN} "Fjern $(^NameDA) fra datamaskinen."
LangString MUI_UNTEXT_UNINSTALLING_SUBTITLE ${LANG_NORWEGIANNYNORSK} "Vent medan $(^NameDA) \
blir avinstallert."
LangString MUI_UNTEXT_UNINSTALLING_SUBTITLE ${LANG_NORWEGIAN} "Vent mens $(^NameDA) blir \
avinstallert."
LangString MUI_UNTEXT_FINISH_TITLE ${LANG_NORWEGIANNYNORSK} "Avinstallasjonen er ferdig"
LangString MUI_UNTEXT_FINISH_SUBTITLE ${LANG_NORWEGIANNYNORSK} "Avinstallasjonen gjekk utan \
feil."
LangString MUI_UNTEXT_ABORT_TITLE ${LANG_NORWEGIANNYNORSK} "Avinstallasjonen er avbroten"
LangString MUI_UNTEXT_ABORT_SUBTITLE ${LANG_NORWEGIANNYNORSK} "Avinstallasjonen vart ikkje \
fullført."
!pragma warning pop

LangString WelcomeText ${LANG_NORWEGIAN} "Dette installerer ${APP} ${VERSION} for deg, uten at du \
trenger administratorrettigheter.$\r$\n$\r$\nInstallerer du en ny versjon over en eldre, beholdes \
registeret, arkivet, overføringsprogrammet for staven og innstillingene."
LangString WelcomeText ${LANG_NORWEGIANNYNORSK} "Dette installerer ${APP} ${VERSION} for deg, \
utan at du treng administratorrettar.$\r$\n$\r$\nInstallerer du ein ny versjon over ein eldre, \
blir registeret, arkivet, overføringsprogrammet for staven og innstillingane verande som dei er."
LangString FolderText ${LANG_NORWEGIAN} "${APP} legges i denne mappa. Den er også mappa for \
data: registeret over dyra (Sauer.Data), arkivet og filene til staven ligger her. Velg en mappe \
du finner igjen."
LangString FolderText ${LANG_NORWEGIANNYNORSK} "${APP} blir lagt i denne mappa. Den er òg \
mappa for data: registeret over dyra (Sauer.Data), arkivet og filene til staven ligg her. Vel ei \
mappe du finn igjen."
LangString FinishTitle ${LANG_NORWEGIAN} "${APP} er installert"
LangString FinishTitle ${LANG_NORWEGIANNYNORSK} "${APP} er installert"
LangString FinishText ${LANG_NORWEGIAN} "${APP} ligger i mappa$\r$\n$INSTDIR$\r$\n$\r$\nLegg \
overføringsprogrammet for staven, DIVaze.exe, og oppdateringsprogrammet ORvProg.EXE i den \
samme mappa. Registeret og arkivet blir også liggende der."
LangString FinishText ${LANG_NORWEGIANNYNORSK} "${APP} ligg i mappa$\r$\n$INSTDIR$\r$\n$\r$\n\
Legg overføringsprogrammet for staven, DIVaze.exe, og oppdateringsprogrammet ORvProg.EXE i den \
same mappa. Registeret og arkivet blir òg liggjande der."
LangString RunText ${LANG_NORWEGIAN} "Start ${APP} nå"
LangString RunText ${LANG_NORWEGIANNYNORSK} "Start ${APP} no"
LangString UninstalledTitle ${LANG_NORWEGIAN} "${APP} er avinstallert"
LangString UninstalledTitle ${LANG_NORWEGIANNYNORSK} "${APP} er avinstallert"
LangString UninstalledText ${LANG_NORWEGIAN} "Programfilene og snarveiene er fjernet.$\r$\n$\r$\n\
Registeret, arkivet og overføringsprogrammet for staven er ikke fjernet: de ligger fortsatt i\
$\r$\n$INSTDIR"
LangString UninstalledText ${LANG_NORWEGIANNYNORSK} "Programfilene og snarvegane er fjerna.\
$\r$\n$\r$\nRegisteret, arkivet og overføringsprogrammet for staven er ikkje fjerna: dei ligg \
framleis i$\r$\n$INSTDIR"
LangString FilesKept ${LANG_NORWEGIAN} "Registeret, arkivet og overføringsprogrammet for staven \
er ikke fjernet."
LangString FilesKept ${LANG_NORWEGIANNYNORSK} "Registeret, arkivet og overføringsprogrammet for \
staven er ikkje fjerna."

; The written form, asked of a farmer who installs for the first time (an upgrade and the
; uninstaller take the one remembered, a silent install Windows' own) in a dialog of two buttons,
; Windows' own the default: Windows' task dialog, whose texts are all ours, where the language
; dialog of NSIS has an English Cancel. Closed, nothing is installed.
Function AskTheWrittenForm
    ReadRegStr $0 ${MUI_LANGDLL_REGISTRY_ROOT} "${MUI_LANGDLL_REGISTRY_KEY}" \
        "${MUI_LANGDLL_REGISTRY_VALUENAME}"
    StrCmp $0 "" 0 remembered
    IfSilent done
    ; TASKDIALOG_BUTTON[2] and TASKDIALOGCONFIG, packed as Windows declares them.
    System::Call '*(i ${LANG_NORWEGIAN}, w "Bokmål", i ${LANG_NORWEGIANNYNORSK}, w "Nynorsk") p.r1'
    System::Call '*(i 160, p 0, p 0, i 0, i 0, w "Målform", p 0, \
        w "Målform for ${APP} og installasjonen:", p 0, i 2, p r1, i $LANGUAGE, i 0, p 0, i 0, \
        p 0, p 0, p 0, p 0, p 0, p 0, p 0, p 0, i 0) p.r2'
    System::Call 'comctl32::TaskDialogIndirect(p r2, *i 0 r3, p 0, p 0) i .r4'
    System::Free $2
    System::Free $1
    ; Without the dialog (an old Windows), Windows' own form.
    IntCmp $4 0 0 done done
    StrCmp $3 ${LANG_NORWEGIAN} chosen
    StrCmp $3 ${LANG_NORWEGIANNYNORSK} chosen
    Abort
chosen:
    StrCpy $LANGUAGE $3
    Goto done
remembered:
    StrCpy $LANGUAGE $0
done:
FunctionEnd

Function .onInit
    Call AskTheWrittenForm
FunctionEnd

Function un.onInit
    !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_NORWEGIAN} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_NORWEGIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_NORWEGIAN} "FileDescription" "Installasjon av ${APP}"
VIAddVersionKey /LANG=${LANG_NORWEGIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_NORWEGIAN} "LegalCopyright" "${APP}"

; The stick maker's utility $0, when it lies beside the installer: copied into the folder unless
; the one there is as new or newer.
Function CopyUtilityBesideTheInstaller
    IfFileExists "$EXEDIR\$0" 0 done
    StrCmp "$EXEDIR" "$INSTDIR" done
    IfFileExists "$INSTDIR\$0" 0 copy
    GetFileTime "$EXEDIR\$0" $1 $2
    GetFileTime "$INSTDIR\$0" $3 $4
    IntCmpU $1 $3 0 done copy
    IntCmpU $2 $4 done done copy
copy:
    CopyFiles /SILENT "$EXEDIR\$0" "$INSTDIR\$0"
done:
FunctionEnd

; Nynorsk chosen here is the program's written form too, unless the farmer has chosen one in the
; program already: that choice stands.
Function KeepTheWrittenForm
    StrCmp $LANGUAGE ${LANG_NORWEGIANNYNORSK} 0 done
    ReadRegStr $0 HKCU "Software\ZefORV\Data" "Malform"
    StrCmp $0 "" 0 done
    WriteRegStr HKCU "Software\ZefORV\Data" "Malform" "nn"
done:
FunctionEnd

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    SetOverwrite on
    File /r "${PROGRAM}\*.*"
    StrCpy $0 "DIVaze.exe"
    Call CopyUtilityBesideTheInstaller
    StrCpy $0 "ORvProg.EXE"
    Call CopyUtilityBesideTheInstaller

    Call KeepTheWrittenForm

    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\${APP}.exe" "" "$INSTDIR\${APP}.exe" 0
    CreateShortcut "$DESKTOP\${APP}.lnk" "$INSTDIR\${APP}.exe" "" "$INSTDIR\${APP}.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${APP}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${APP}.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    !include "${FILES}"
    Delete "$INSTDIR\${UNINSTALLER}"
    Delete "$SMPROGRAMS\${APP}.lnk"
    Delete "$DESKTOP\${APP}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; Only when nothing of the farmer's is left in it.
    RMDir "$INSTDIR"
    DetailPrint "$(FilesKept)"
SectionEnd
