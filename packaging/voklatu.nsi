; The Windows installer: a per-user install (no administrator rights) with a
; Start menu entry, the .vkt file type with its icon, and an uninstaller.
; makensis -INPUTCHARSET UTF8 -DVERSION=x.y.z -DSRCDIR=folder -DOUTFILE=setup.exe voklatu.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define APPNAME "ヴォクラ"
!define PROGID "Voklatu.Project"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Voklatu"

Name "${APPNAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Voklatu"
InstallDirRegKey HKCU "${UNINSTKEY}" "InstallLocation"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Japanese.nlf"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${SRCDIR}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\${APPNAME}"
  CreateShortcut "$SMPROGRAMS\${APPNAME}\${APPNAME}.lnk" "$INSTDIR\voklatu.exe"
  CreateShortcut "$SMPROGRAMS\${APPNAME}\${APPNAME} のアンインストール.lnk" "$INSTDIR\uninstall.exe"

  ; Project files open in the program and show its icon.
  WriteRegStr HKCU "Software\Classes\.vkt" "" "${PROGID}"
  WriteRegStr HKCU "Software\Classes\${PROGID}" "" "${APPNAME} 役割分担データ"
  WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\voklatu.exe",0'
  WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\voklatu.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKCU "${UNINSTKEY}" "DisplayName" "${APPNAME}"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayIcon" '"$INSTDIR\voklatu.exe",0'
  WriteRegStr HKCU "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  RMDir /r "$INSTDIR"
  RMDir /r "$SMPROGRAMS\${APPNAME}"
  ; The file type only while it is still ours.
  ReadRegStr $0 HKCU "Software\Classes\.vkt" ""
  StrCmp $0 "${PROGID}" 0 +2
    DeleteRegKey HKCU "Software\Classes\.vkt"
  DeleteRegKey HKCU "Software\Classes\${PROGID}"
  DeleteRegKey HKCU "${UNINSTKEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
