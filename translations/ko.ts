<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About the Application</source>
        <comment>about</comment>
        <translation>앱 정보</translation>
    </message>
    <message>
        <source>Assistants</source>
        <comment>assistants</comment>
        <translation>어시스턴트</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>Code copied to clipboard</source>
        <comment>code_copied_to_clipboard</comment>
        <translation>코드가 클립보드에 복사되었습니다</translation>
    </message>
    <message>
        <source>Content</source>
        <comment>content</comment>
        <translation>내용</translation>
    </message>
    <message>
        <source>Continue Conversation</source>
        <comment>continueConversation</comment>
        <translation>대화 이어가기</translation>
    </message>
    <message>
        <source>Conversation records erased, you may restart the App.</source>
        <comment>conversationRecordsErased</comment>
        <translation>대화 기록이 삭제되었습니다. 앱을 다시 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copied_to_clipboard</comment>
        <translation>클립보드에 복사되었습니다</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>copy</comment>
        <translation>복사</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>default_prompt_category</comment>
        <translation>기본</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>삭제</translation>
    </message>
    <message>
        <source>All messages in current channel will be deleted</source>
        <comment>delete_all_messages_confirmation</comment>
        <translation>현재 채널의 모든 메시지가 삭제됩니다</translation>
    </message>
    <message>
        <source>The prompt and the related messages will be deleted</source>
        <comment>delete_prompt_confirmation</comment>
        <translation>프롬프트와 관련 메시지가 삭제됩니다</translation>
    </message>
    <message>
        <source>Edit prompt</source>
        <comment>edit_prompt</comment>
        <translation>프롬프트 편집</translation>
    </message>
    <message>
        <source>Enable TTS(Text to Speech)</source>
        <comment>enableTts</comment>
        <translation>TTS(텍스트 음성 변환) 사용</translation>
    </message>
    <message>
        <source>Press Enter Key to send</source>
        <comment>enable_enterkey_to_send</comment>
        <translation>Enter 키로 보내기</translation>
    </message>
    <message>
        <source>Enable Stream Mode</source>
        <comment>enable_stream_mode</comment>
        <translation>스트림 모드 사용</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <comment>failed_to_send_message</comment>
        <translation>메시지를 보내지 못했습니다</translation>
    </message>
    <message>
        <source>Kindly configure the OpenAI API key in the settings</source>
        <comment>kindly_configure_openai_api_key</comment>
        <translation>설정에서 OpenAI API 키를 구성해 주세요</translation>
    </message>
    <message>
        <source>Local Cache</source>
        <comment>localCache</comment>
        <translation>로컬 캐시</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <comment>message_deleted</comment>
        <translation>메시지가 삭제되었습니다</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noSttLanguagesAvailable</comment>
        <translation>사용 가능한 언어가 없습니다</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noTtsLanguagesAvailable</comment>
        <translation>사용 가능한 언어가 없습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>ok</comment>
        <translation>확인</translation>
    </message>
    <message>
        <source>OpenAI API Key</source>
        <comment>openAIApiKey</comment>
        <translation>OpenAI API 키</translation>
    </message>
    <message>
        <source>OpenAI URL</source>
        <comment>openAIBaseUrl</comment>
        <translation>OpenAI 주소</translation>
    </message>
    <message>
        <source>OpenAI API key not set</source>
        <comment>openai_api_key_not_set</comment>
        <translation>OpenAI API 키가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>Insert your TIRMO key.json</source>
        <comment>paste_your_tirmo_key</comment>
        <translation>TIRMO key.json을 붙여 넣으세요</translation>
    </message>
    <message>
        <source>Prompt %1</source>
        <comment>prompt_number</comment>
        <translation>%1번 프롬프트</translation>
    </message>
    <message>
        <source>Rephrase</source>
        <comment>rephrase</comment>
        <translation>바꿔 말하기</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>retry</comment>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save</comment>
        <translation>저장</translation>
    </message>
    <message>
        <source>Select AI Model</source>
        <comment>selectModel</comment>
        <translation>AI 모델 선택</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>설정</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <comment>settings_saved</comment>
        <translation>설정이 저장되었습니다</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>공유</translation>
    </message>
    <message>
        <source>Speech to Text Language</source>
        <comment>sttLanguage</comment>
        <translation>음성 인식 언어</translation>
    </message>
    <message>
        <source>You are able to alternate between OpenAI and TIRMO Service.</source>
        <comment>switch_between_openai_tirmo</comment>
        <translation>OpenAI와 TIRMO 서비스 간에 전환할 수 있습니다.</translation>
    </message>
    <message>
        <source>Temperature Value(0-1.0)</source>
        <comment>temperatureValue</comment>
        <translation>온도 값(0-1.0)</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>title</comment>
        <translation>제목</translation>
    </message>
    <message>
        <source>Translation</source>
        <comment>translation</comment>
        <translation>번역</translation>
    </message>
    <message>
        <source>Translation Review Expert</source>
        <comment>translation_review_title</comment>
        <translation>번역 검토 전문가</translation>
    </message>
    <message>
        <source>Text to Speech Language</source>
        <comment>ttsLanguage</comment>
        <translation>음성 합성 언어</translation>
    </message>
    <message>
        <source>Type a message</source>
        <comment>type_a_message</comment>
        <translation>메시지를 입력하세요</translation>
    </message>
    <message>
        <source>World Class Engineer</source>
        <comment>word_class_engineer_title</comment>
        <translation>세계적인 엔지니어</translation>
    </message>
    <message>
        <source>You are world-class personal assistant</source>
        <comment>you_are_my_world_class_assistant</comment>
        <translation>당신은 세계 최고 수준의 개인 비서입니다</translation>
    </message>
    <message>
        <source>Please wait until the current reply is complete</source>
        <comment>reply_in_progress</comment>
        <translation>현재 응답이 완료될 때까지 기다려 주세요</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard</source>
        <comment>clipboard_copy_failed</comment>
        <translation>클립보드에 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>No system keyring is available. API keys you enter work normally but are kept only until Zelvo closes; they are never written to disk unprotected.</source>
        <comment>keyring_unavailable_notice</comment>
        <translation>시스템 키링을 사용할 수 없습니다. 입력한 API 키는 정상적으로 작동하지만 Zelvo를 종료할 때까지만 유지되며, 보호되지 않은 상태로 디스크에 기록되지 않습니다.</translation>
    </message>
    <message>
        <source>The saved assistants could not be read, so they are not shown. They have been left unchanged.</source>
        <comment>prompt_list_unreadable</comment>
        <translation>저장된 어시스턴트를 읽을 수 없어 표시하지 않습니다. 저장된 내용은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The preferences store is not available: settings cannot be read or saved.</source>
        <comment>preferences_store_unavailable</comment>
        <translation>환경설정 저장소를 사용할 수 없습니다. 설정을 읽거나 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>These stored settings hold a value of the wrong type and show their defaults until you save: %1</source>
        <comment>settings_wrong_type</comment>
        <translation>다음 저장된 설정의 값 형식이 올바르지 않아 저장할 때까지 기본값으로 표시됩니다: %1</translation>
    </message>
    <message>
        <source>Not a number: use digits with a decimal point, for example 0.7</source>
        <comment>temperature_not_a_number</comment>
        <translation>숫자가 아닙니다. 소수점이 있는 숫자를 입력하세요(예: 0.7)</translation>
    </message>
    <message>
        <source>Unable to get temporary directory</source>
        <comment>temporary_directory_unavailable</comment>
        <translation>임시 디렉터리를 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>The temporary files were not deleted: %1 is not the application's own directory</source>
        <comment>temporary_directory_not_own</comment>
        <translation>임시 파일을 삭제하지 않았습니다: %1은(는) 앱 전용 디렉터리가 아닙니다</translation>
    </message>
    <message>
        <source>Unable to delete the temporary files</source>
        <comment>temporary_files_not_deleted</comment>
        <translation>임시 파일을 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>The change log is not available.</source>
        <comment>changelog_unavailable</comment>
        <translation>변경 내역을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>back</comment>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>about_application_name</comment>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>Licenses</source>
        <comment>licenses</comment>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <comment>share_send_by_email</comment>
        <translation>이메일로 보내기</translation>
    </message>
    <message>
        <source>Save as…</source>
        <comment>share_save_as</comment>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>No e-mail program is set up</source>
        <comment>no_email_program</comment>
        <translation>설정된 이메일 프로그램이 없습니다</translation>
    </message>
    <message>
        <source>No file dialog is available</source>
        <comment>no_file_dialog</comment>
        <translation>사용할 수 있는 파일 대화상자가 없습니다</translation>
    </message>
    <message>
        <source>Saved</source>
        <comment>file_saved</comment>
        <translation>저장했습니다</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <comment>text_files_filter</comment>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <comment>all_files_filter</comment>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Only local files can be written</source>
        <comment>only_local_files</comment>
        <translation>로컬 파일에만 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>The speech model could not be loaded</source>
        <comment>speech_model_not_loaded</comment>
        <translation>음성 모델을 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>Speech recognition could not start</source>
        <comment>speech_recognition_not_started</comment>
        <translation>음성 인식을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Speech recognition failed</source>
        <comment>speech_recognition_failed</comment>
        <translation>음성 인식에 실패했습니다</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <comment>no_microphone</comment>
        <translation>마이크를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>The microphone offers no usable audio format</source>
        <comment>microphone_no_usable_format</comment>
        <translation>마이크가 사용 가능한 오디오 형식을 제공하지 않습니다</translation>
    </message>
    <message>
        <source>The microphone could not be opened</source>
        <comment>microphone_not_opened</comment>
        <translation>마이크를 열 수 없습니다</translation>
    </message>
    <message>
        <source>The microphone stopped delivering audio</source>
        <comment>microphone_stopped</comment>
        <translation>마이크에서 오디오가 더 이상 들어오지 않습니다</translation>
    </message>
    <message>
        <source>No speech recognition model is installed</source>
        <comment>no_speech_model_installed</comment>
        <translation>설치된 음성 인식 모델이 없습니다</translation>
    </message>
    <message>
        <source>Send message</source>
        <comment>send_message</comment>
        <translation>메시지 보내기</translation>
    </message>
    <message>
        <source>Dictate a message</source>
        <comment>voice_input</comment>
        <translation>메시지 받아쓰기</translation>
    </message>
    <message>
        <source>New prompt</source>
        <comment>new_prompt</comment>
        <translation>새 프롬프트</translation>
    </message>
    <message>
        <source>Reset all settings? This deletes your settings and the API key and TIRMO key kept in the keyring, then closes Zelvo. Your prompts and conversations stay.</source>
        <comment>reset_settings_confirmation</comment>
        <translation>모든 설정을 초기화할까요? 설정과 키링에 보관된 API 키 및 TIRMO 키가 삭제되고 Zelvo가 종료됩니다. 프롬프트와 대화는 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Requests go to %1</source>
        <comment>requests_go_to</comment>
        <translation>요청 주소: %1</translation>
    </message>
    <message>
        <source>Not a web address: use the server's address, e.g. http://localhost:8080 or https://api.example.com/v1</source>
        <comment>base_url_not_web_address</comment>
        <translation>웹 주소가 아닙니다. 서버 주소를 입력하세요(예: http://localhost:8080, https://api.example.com/v1)</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <comment>cli_usage</comment>
        <translation>사용법: %1 [옵션]</translation>
    </message>
    <message>
        <source>A desktop chat client for large language models.</source>
        <comment>cli_description</comment>
        <translation>대규모 언어 모델을 위한 데스크톱 채팅 클라이언트입니다.</translation>
    </message>
    <message>
        <source>Options:</source>
        <comment>cli_options_heading</comment>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <comment>cli_help_option</comment>
        <translation>이 도움말을 표시하고 종료</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <comment>cli_version_option</comment>
        <translation>버전을 표시하고 종료</translation>
    </message>
    <message>
        <source>Qt's standard options, such as -platform &lt;name&gt;, are passed on to Qt.</source>
        <comment>cli_qt_options</comment>
        <translation>-platform &lt;이름&gt; 같은 Qt 표준 옵션은 Qt에 전달됩니다.</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <comment>cli_unknown_option</comment>
        <translation>알 수 없는 옵션: %1</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <comment>cli_unexpected_argument</comment>
        <translation>예상하지 못한 인수: %1</translation>
    </message>
    <message>
        <source>The option %1 needs a value</source>
        <comment>cli_missing_value</comment>
        <translation>%1 옵션에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>Try "%1 --help" for the list of options.</source>
        <comment>cli_try_help</comment>
        <translation>옵션 목록을 보려면 "%1 --help"를 실행하세요.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <comment>keyboard_shortcuts</comment>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Go to the message field</source>
        <comment>shortcut_focus_input</comment>
        <translation>메시지 입력란으로 이동</translation>
    </message>
    <message>
        <source>Previous prompt</source>
        <comment>shortcut_previous_prompt</comment>
        <translation>이전 프롬프트</translation>
    </message>
    <message>
        <source>Next prompt</source>
        <comment>shortcut_next_prompt</comment>
        <translation>다음 프롬프트</translation>
    </message>
    <message>
        <source>Copy the last reply</source>
        <comment>shortcut_copy_last_reply</comment>
        <translation>마지막 답변 복사</translation>
    </message>
    <message>
        <source>New line in the message</source>
        <comment>shortcut_new_line</comment>
        <translation>메시지 줄 바꿈</translation>
    </message>
    <message>
        <source>Close the dialog, sheet or page; stop a pending reply</source>
        <comment>shortcut_close</comment>
        <translation>대화 상자·시트·페이지 닫기, 진행 중인 답변 중지</translation>
    </message>
    <message>
        <source>Actions of the selected prompt or message</source>
        <comment>shortcut_actions</comment>
        <translation>선택한 프롬프트나 메시지의 작업</translation>
    </message>
    <message>
        <source>Stop the reply</source>
        <comment>stop_reply</comment>
        <translation>응답 중지</translation>
    </message>
    <message>
        <source>The reply was cut at its size limit</source>
        <comment>reply_cut_at_limit</comment>
        <translation>응답이 크기 한도에서 잘렸습니다</translation>
    </message>
    <message>
        <source>The preferences file cannot be opened, so nothing you change could be saved. Zelvo will not start until it can be opened, and has left the file unchanged.</source>
        <comment>preferences_file_unusable</comment>
        <translation>환경설정 파일을 열 수 없어 변경 사항을 저장할 수 없습니다. 파일을 열 수 있을 때까지 Zelvo는 시작되지 않으며, 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <comment>preferences_file_path</comment>
        <translation>파일: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <comment>preferences_file_reason</comment>
        <translation>이유: %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>preferences_file_quit</comment>
        <translation>종료</translation>
    </message>
    <message>
        <source>Changes can't be saved: %1</source>
        <comment>changes_not_saved</comment>
        <translation>변경 사항을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Refresh models</source>
        <comment>refresh_models</comment>
        <translation>모델 새로 고침</translation>
    </message>
    <message>
        <source>Could not get the server's models: %1</source>
        <comment>server_models_failed</comment>
        <translation>서버의 모델을 가져올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Local server</source>
        <comment>local_server</comment>
        <translation>로컬 서버</translation>
    </message>
    <message>
        <source>No model server found on this computer (127.0.0.1)</source>
        <comment>local_server_none</comment>
        <translation>이 컴퓨터(127.0.0.1)에서 모델 서버를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>%1 (%2 models)</source>
        <comment>local_server_entry</comment>
        <translation>%1 (모델 %2개)</translation>
    </message>
    <message>
        <source>Search messages</source>
        <comment>search_messages</comment>
        <translation>메시지 검색</translation>
    </message>
    <message>
        <source>No messages found</source>
        <comment>search_no_results</comment>
        <translation>메시지를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Export conversation</source>
        <comment>export_conversation</comment>
        <translation>대화 내보내기</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <comment>export_markdown</comment>
        <translation>Markdown으로 저장</translation>
    </message>
    <message>
        <source>Save as JSON</source>
        <comment>export_json</comment>
        <translation>JSON으로 저장</translation>
    </message>
    <message>
        <source>Copy conversation</source>
        <comment>copy_conversation</comment>
        <translation>대화 복사</translation>
    </message>
    <message>
        <source>Conversation copied</source>
        <comment>conversation_copied</comment>
        <translation>대화를 복사했습니다</translation>
    </message>
    <message>
        <source>User</source>
        <comment>export_role_user</comment>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Assistant</source>
        <comment>export_role_assistant</comment>
        <translation>어시스턴트</translation>
    </message>
    <message>
        <source>Thinking</source>
        <comment>export_thinking</comment>
        <translation>생각</translation>
    </message>
    <message>
        <source>Model</source>
        <comment>chat_model</comment>
        <translation>모델</translation>
    </message>
    <message>
        <source>Jump to the latest message</source>
        <comment>jump_to_latest</comment>
        <translation>최신 메시지로 이동</translation>
    </message>
    <message>
        <source>Thinking</source>
        <comment>thinking</comment>
        <translation>생각</translation>
    </message>
    <message>
        <source>Thinking… %1 s</source>
        <comment>thinking_for_seconds</comment>
        <translation>생각하는 중… %1초</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <comment>regenerate</comment>
        <translation>다시 생성</translation>
    </message>
    <message>
        <source>Regenerate the last reply</source>
        <comment>shortcut_regenerate</comment>
        <translation>마지막 답변 다시 생성</translation>
    </message>
    <message>
        <source>Edit and resend</source>
        <comment>edit_and_resend</comment>
        <translation>편집 후 다시 보내기</translation>
    </message>
    <message>
        <source>Editing a sent message</source>
        <comment>editing_message</comment>
        <translation>보낸 메시지 편집 중</translation>
    </message>
    <message>
        <source>Cancel editing</source>
        <comment>cancel_editing</comment>
        <translation>편집 취소</translation>
    </message>
    <message>
        <source>Replace this message?</source>
        <comment>replace_message_title</comment>
        <translation>이 메시지를 바꿀까요?</translation>
    </message>
    <message>
        <source>Sending replaces this message and removes the later messages of the conversation. Messages removed: %1</source>
        <comment>replace_message_confirmation</comment>
        <translation>보내면 이 메시지가 바뀌고 대화의 이후 메시지가 삭제됩니다. 삭제되는 메시지: %1</translation>
    </message>
    <message>
        <source>Replace and send</source>
        <comment>replace_and_send</comment>
        <translation>바꾸고 보내기</translation>
    </message>
    <message>
        <source>The conversation could not be saved: %1</source>
        <comment>export_failed</comment>
        <translation>대화를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>appearance</comment>
        <translation>모양</translation>
    </message>
    <message>
        <source>As the system</source>
        <comment>appearance_system</comment>
        <translation>시스템 설정 따름</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance_light</comment>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>appearance_dark</comment>
        <translation>어둡게</translation>
    </message>
</context>
</TS>
