<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About the Application</source>
        <comment>about</comment>
        <translation>About the Application</translation>
    </message>
    <message>
        <source>Assistants</source>
        <comment>assistants</comment>
        <translation>Assistants</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Code copied to clipboard</source>
        <comment>code_copied_to_clipboard</comment>
        <translation>Code copied to clipboard</translation>
    </message>
    <message>
        <source>Content</source>
        <comment>content</comment>
        <translation>Content</translation>
    </message>
    <message>
        <source>Continue Conversation</source>
        <comment>continueConversation</comment>
        <translation>Continue Conversation</translation>
    </message>
    <message>
        <source>Conversation records erased, you may restart the App.</source>
        <comment>conversationRecordsErased</comment>
        <translation>Conversation records erased, you may restart the App.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copied_to_clipboard</comment>
        <translation>Copied to clipboard</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>copy</comment>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>default_prompt_category</comment>
        <translation>Default</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>All messages in current channel will be deleted</source>
        <comment>delete_all_messages_confirmation</comment>
        <translation>All messages in current channel will be deleted</translation>
    </message>
    <message>
        <source>The prompt and the related messages will be deleted</source>
        <comment>delete_prompt_confirmation</comment>
        <translation>The prompt and the related messages will be deleted</translation>
    </message>
    <message>
        <source>Edit prompt</source>
        <comment>edit_prompt</comment>
        <translation>Edit prompt</translation>
    </message>
    <message>
        <source>Enable TTS(Text to Speech)</source>
        <comment>enableTts</comment>
        <translation>Enable TTS(Text to Speech)</translation>
    </message>
    <message>
        <source>Press Enter Key to send</source>
        <comment>enable_enterkey_to_send</comment>
        <translation>Press Enter Key to send</translation>
    </message>
    <message>
        <source>Enable Stream Mode</source>
        <comment>enable_stream_mode</comment>
        <translation>Enable Stream Mode</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <comment>failed_to_send_message</comment>
        <translation>Failed to send message</translation>
    </message>
    <message>
        <source>Kindly configure the OpenAI API key in the settings</source>
        <comment>kindly_configure_openai_api_key</comment>
        <translation>Kindly configure the OpenAI API key in the settings</translation>
    </message>
    <message>
        <source>Local Cache</source>
        <comment>localCache</comment>
        <translation>Local Cache</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <comment>message_deleted</comment>
        <translation>Message deleted</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noSttLanguagesAvailable</comment>
        <translation>No languages available</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noTtsLanguagesAvailable</comment>
        <translation>No languages available</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>ok</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>OpenAI API Key</source>
        <comment>openAIApiKey</comment>
        <translation>OpenAI API Key</translation>
    </message>
    <message>
        <source>OpenAI URL</source>
        <comment>openAIBaseUrl</comment>
        <translation>OpenAI URL</translation>
    </message>
    <message>
        <source>OpenAI API key not set</source>
        <comment>openai_api_key_not_set</comment>
        <translation>OpenAI API key not set</translation>
    </message>
    <message>
        <source>Insert your TIRMO key.json</source>
        <comment>paste_your_tirmo_key</comment>
        <translation>Insert your TIRMO key.json</translation>
    </message>
    <message>
        <source>Prompt %1</source>
        <comment>prompt_number</comment>
        <translation>Prompt %1</translation>
    </message>
    <message>
        <source>Rephrase</source>
        <comment>rephrase</comment>
        <translation>Rephrase</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>retry</comment>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save</comment>
        <translation>Save</translation>
    </message>
    <message>
        <source>Select AI Model</source>
        <comment>selectModel</comment>
        <translation>Select AI Model</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <comment>settings_saved</comment>
        <translation>Settings saved</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Share</translation>
    </message>
    <message>
        <source>Speech to Text Language</source>
        <comment>sttLanguage</comment>
        <translation>Speech to Text Language</translation>
    </message>
    <message>
        <source>You are able to alternate between OpenAI and TIRMO Service.</source>
        <comment>switch_between_openai_tirmo</comment>
        <translation>You are able to alternate between OpenAI and TIRMO Service.</translation>
    </message>
    <message>
        <source>Temperature Value(0-1.0)</source>
        <comment>temperatureValue</comment>
        <translation>Temperature Value(0-1.0)</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>title</comment>
        <translation>Title</translation>
    </message>
    <message>
        <source>Translation</source>
        <comment>translation</comment>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Translation Review Expert</source>
        <comment>translation_review_title</comment>
        <translation>Translation Review Expert</translation>
    </message>
    <message>
        <source>Text to Speech Language</source>
        <comment>ttsLanguage</comment>
        <translation>Text to Speech Language</translation>
    </message>
    <message>
        <source>Type a message</source>
        <comment>type_a_message</comment>
        <translation>Type a message</translation>
    </message>
    <message>
        <source>World Class Engineer</source>
        <comment>word_class_engineer_title</comment>
        <translation>World Class Engineer</translation>
    </message>
    <message>
        <source>You are world-class personal assistant</source>
        <comment>you_are_my_world_class_assistant</comment>
        <translation>You are world-class personal assistant</translation>
    </message>
</context>
</TS>
