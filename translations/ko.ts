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
</context>
</TS>
