; Inno Setup installer for FlokkregORV: installed per user (no administrator rights), so that the
; program folder, which is also its data folder (Sauer.Data, Prog.Txt, Resultat.Txt), can be
; written. Build: ISCC /DSourceDir=<folder made by windeployqt> FlokkregORV.iss
;
; The stick's transfer utilities are not ours and are not in the installer. DIVaze.exe and
; ORvProg.EXE from the stick's maker go into the program folder beside FlokkregORV.exe; when they
; lie beside this setup program, they are copied there, and never removed on uninstall.

#ifndef SourceDir
  #define SourceDir "..\..\dist\FlokkregORV"
#endif

[Setup]
AppName=FlokkregORV
AppVersion=1.4
AppPublisher=FlokkregORV
DefaultDirName={autopf}\FlokkregORV
DefaultGroupName=FlokkregORV
PrivilegesRequired=lowest
ArchitecturesAllowed=x64compatible
ArchitecturesInstallIn64BitMode=x64compatible
OutputBaseFilename=FlokkregORV-oppsett
Compression=lzma2
SolidCompression=yes
UninstallDisplayIcon={app}\FlokkregORV.exe

[Languages]
Name: "nb"; MessagesFile: "compiler:Languages\Norwegian.isl"

[Files]
Source: "{#SourceDir}\*"; DestDir: "{app}"; Flags: recursesubdirs ignoreversion
Source: "{src}\DIVaze.exe"; DestDir: "{app}"; Flags: external skipifsourcedoesntexist uninsneveruninstall onlyifdoesntexist
Source: "{src}\ORvProg.EXE"; DestDir: "{app}"; Flags: external skipifsourcedoesntexist uninsneveruninstall onlyifdoesntexist

[Icons]
Name: "{group}\FlokkregORV"; Filename: "{app}\FlokkregORV.exe"; WorkingDir: "{app}"
Name: "{group}\Avinstaller FlokkregORV"; Filename: "{uninstallexe}"

[Run]
Filename: "{app}\FlokkregORV.exe"; Description: "Start FlokkregORV"; Flags: nowait postinstall skipifsilent
