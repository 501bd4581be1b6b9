@ECHO OFF
REM start-up
PATH C:\DOS;C:\BIN
SET TEMP=C:\TEMP
REM PATH is set above
rem lower case remark
LH MOUSE
