; Opening a program as the user the desktop belongs to. An elevated installer
; may run as another user than the one in front of the screen (a standard user
; who gave an administrator's password), and what a settings program shows and
; changes is the profile of the user it runs as. The desktop's shell runs as the
; user in front of the screen: its folder view hands out the shell's own
; ShellExecute (IShellDispatch2), which starts the program there. Where the
; shell cannot be asked, the program starts as the installer's user.
;
; !insertmacro OpenAsDesktopUser <program> <arguments>: uses $0-$8 and $R0-$R7.

!define CLSID_ShellWindows "{9BA05972-F6A8-11CF-A442-00A0C90A8F39}"
!define IID_IShellWindows "{85CB6900-4D95-11CF-960C-0080C7F4EE85}"
!define IID_IServiceProvider "{6D5140C1-7436-11CE-8034-00AA006009FA}"
!define SID_STopLevelBrowser "{4C96BE40-915C-11CF-99D3-00AA004AE837}"
!define IID_IShellBrowser "{000214E2-0000-0000-C000-000000000046}"
!define IID_IDispatch "{00020400-0000-0000-C000-000000000046}"
!define IID_IShellFolderViewDual "{E7A1AF80-4D96-11CF-960C-0080C7F4EE85}"
!define IID_IShellDispatch2 "{A4C6892C-3BA9-11D2-9DEA-00C04FB16162}"

; Each step's result lands in $8, 0 when it worked; a step runs only when the
; one before it worked.
!macro DesktopUserStep CALL
  ${If} $8 = 0
    System::Call '${CALL} i .r8'
  ${EndIf}
!macroend

!macro DesktopUserRelease POINTER
  ${If} ${POINTER} P<> 0
    System::Call '${POINTER}->2()'
  ${EndIf}
!macroend

!macro OpenAsDesktopUser PROGRAM ARGUMENTS
  StrCpy $8 0
  StrCpy $0 0
  StrCpy $1 0
  StrCpy $2 0
  StrCpy $3 0
  StrCpy $4 0
  StrCpy $5 0
  StrCpy $6 0
  StrCpy $7 0
  StrCpy $R0 0
  System::Call 'ole32::CoInitializeEx(p 0, i 2)'
  ; VARIANTs, laid out alike in 32 and 64 bits: a type, then a value.
  System::Call '*(i 0, i 0, p 0, p 0) p .R1'        ; VT_EMPTY
  System::Call '*(i 3, i 0, p 0, p 0) p .R2'        ; VT_I4 CSIDL_DESKTOP
  System::Call 'oleaut32::SysAllocString(w "${PROGRAM}") p .R3'
  System::Call 'oleaut32::SysAllocString(w "${ARGUMENTS}") p .R4'
  System::Call '*(i 8, i 0, p R4, p 0) p .R5'       ; VT_BSTR
  System::Call '*(i 3, i 0, p ${SW_SHOWNORMAL}, p 0) p .R6'

  !insertmacro DesktopUserStep \
      'ole32::CoCreateInstance(g "${CLSID_ShellWindows}", p 0, i 4, g "${IID_IShellWindows}", *p .r0)'
  ; FindWindowSW(desktop, , SWC_DESKTOP, , SWFO_NEEDDISPATCH): S_FALSE when there is none.
  !insertmacro DesktopUserStep '$0->15(p R2, p R1, i 8, *i .R7, i 1, *p .r1)'
  !insertmacro DesktopUserStep '$1->0(g "${IID_IServiceProvider}", *p .r2)'
  !insertmacro DesktopUserStep '$2->3(g "${SID_STopLevelBrowser}", g "${IID_IShellBrowser}", *p .r3)'
  !insertmacro DesktopUserStep '$3->15(*p .r4)'                                     ; QueryActiveShellView
  !insertmacro DesktopUserStep '$4->15(i 0, g "${IID_IDispatch}", *p .r5)'          ; GetItemObject(SVGIO_BACKGROUND)
  !insertmacro DesktopUserStep '$5->0(g "${IID_IShellFolderViewDual}", *p .r6)'
  !insertmacro DesktopUserStep '$6->7(*p .r7)'                                      ; get_Application
  !insertmacro DesktopUserStep '$7->0(g "${IID_IShellDispatch2}", *p .R0)'
  ; ShellExecute(file, arguments, folder, verb, show) takes its VARIANTs by
  ; value: in 32 bits their four words, in 64 bits a pointer to a copy.
  !if ${NSIS_PTR_SIZE} <= 4
    !insertmacro DesktopUserStep \
        '$R0->31(p R3, i 8, i 0, p R4, i 0, i 0, i 0, i 0, i 0, i 0, i 0, i 0, i 0, i 3, i 0, i ${SW_SHOWNORMAL}, i 0)'
  !else
    !insertmacro DesktopUserStep '$R0->31(p R3, p R5, p R1, p R1, p R6)'
  !endif

  ${If} $8 <> 0
    ExecShell "" "${PROGRAM}" "${ARGUMENTS}"
  ${EndIf}
  !insertmacro DesktopUserRelease $R0
  !insertmacro DesktopUserRelease $7
  !insertmacro DesktopUserRelease $6
  !insertmacro DesktopUserRelease $5
  !insertmacro DesktopUserRelease $4
  !insertmacro DesktopUserRelease $3
  !insertmacro DesktopUserRelease $2
  !insertmacro DesktopUserRelease $1
  !insertmacro DesktopUserRelease $0
  System::Call 'oleaut32::SysFreeString(p R3)'
  System::Call 'oleaut32::SysFreeString(p R4)'
  System::Free $R1
  System::Free $R2
  System::Free $R5
  System::Free $R6
  System::Call 'ole32::CoUninitialize()'
!macroend
