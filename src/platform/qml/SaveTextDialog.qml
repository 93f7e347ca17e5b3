import QtQuick 2.15
import QtQuick.Dialogs 1.3
import Zelvo.Platform 1.0

// Asks where to save a text file (the desktop's own dialog where there is one).
FileDialog {
    objectName: "saveTextDialog"
    signal chosen(url file)

    selectExisting: false
    selectMultiple: false
    defaultSuffix: "txt"
    folder: shortcuts.documents
    nameFilters: [PlatformTexts.text_files_filter, PlatformTexts.all_files_filter]
    onAccepted: chosen(fileUrl)
}
