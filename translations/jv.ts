<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="jv" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About the Application</source>
        <comment>about</comment>
        <translation>Babagan Aplikasi</translation>
    </message>
    <message>
        <source>Assistants</source>
        <comment>assistants</comment>
        <translation>Asisten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Code copied to clipboard</source>
        <comment>code_copied_to_clipboard</comment>
        <translation>Kode wis disalin menyang papan klip</translation>
    </message>
    <message>
        <source>Content</source>
        <comment>content</comment>
        <translation>Isi</translation>
    </message>
    <message>
        <source>Continue Conversation</source>
        <comment>continueConversation</comment>
        <translation>Terusake Obrolan</translation>
    </message>
    <message>
        <source>Conversation records erased, you may restart the App.</source>
        <comment>conversationRecordsErased</comment>
        <translation>Cathetan obrolan wis dibusak, sampeyan bisa miwiti ulang aplikasi.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copied_to_clipboard</comment>
        <translation>Wis disalin menyang papan klip</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>copy</comment>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>default_prompt_category</comment>
        <translation>Gawan</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Busak</translation>
    </message>
    <message>
        <source>All messages in current channel will be deleted</source>
        <comment>delete_all_messages_confirmation</comment>
        <translation>Kabeh pesen ing kanal saiki bakal dibusak</translation>
    </message>
    <message>
        <source>The prompt and the related messages will be deleted</source>
        <comment>delete_prompt_confirmation</comment>
        <translation>Pituduh lan pesen sing gegandhengan bakal dibusak</translation>
    </message>
    <message>
        <source>Edit prompt</source>
        <comment>edit_prompt</comment>
        <translation>Owahi pituduh</translation>
    </message>
    <message>
        <source>Enable TTS(Text to Speech)</source>
        <comment>enableTts</comment>
        <translation>Aktifake TTS (Teks dadi Swara)</translation>
    </message>
    <message>
        <source>Press Enter Key to send</source>
        <comment>enable_enterkey_to_send</comment>
        <translation>Pencet tombol Enter kanggo ngirim</translation>
    </message>
    <message>
        <source>Enable Stream Mode</source>
        <comment>enable_stream_mode</comment>
        <translation>Aktifake Mode Stream</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <comment>failed_to_send_message</comment>
        <translation>Gagal ngirim pesen</translation>
    </message>
    <message>
        <source>Kindly configure the OpenAI API key in the settings</source>
        <comment>kindly_configure_openai_api_key</comment>
        <translation>Mangga atur kunci API OpenAI ing setelan</translation>
    </message>
    <message>
        <source>Local Cache</source>
        <comment>localCache</comment>
        <translation>Cache Lokal</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <comment>message_deleted</comment>
        <translation>Pesen wis dibusak</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noSttLanguagesAvailable</comment>
        <translation>Ora ana basa sing kasedhiya</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noTtsLanguagesAvailable</comment>
        <translation>Ora ana basa sing kasedhiya</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>ok</comment>
        <translation>Oke</translation>
    </message>
    <message>
        <source>OpenAI API Key</source>
        <comment>openAIApiKey</comment>
        <translation>Kunci API OpenAI</translation>
    </message>
    <message>
        <source>OpenAI URL</source>
        <comment>openAIBaseUrl</comment>
        <translation>URL OpenAI</translation>
    </message>
    <message>
        <source>OpenAI API key not set</source>
        <comment>openai_api_key_not_set</comment>
        <translation>Kunci API OpenAI durung disetel</translation>
    </message>
    <message>
        <source>Insert your TIRMO key.json</source>
        <comment>paste_your_tirmo_key</comment>
        <translation>Lebokake key.json TIRMO sampeyan</translation>
    </message>
    <message>
        <source>Prompt %1</source>
        <comment>prompt_number</comment>
        <translation>Pituduh %1</translation>
    </message>
    <message>
        <source>Rephrase</source>
        <comment>rephrase</comment>
        <translation>Tembungake maneh</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>retry</comment>
        <translation>Coba maneh</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save</comment>
        <translation>Simpen</translation>
    </message>
    <message>
        <source>Select AI Model</source>
        <comment>selectModel</comment>
        <translation>Pilih Model AI</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Setelan</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <comment>settings_saved</comment>
        <translation>Setelan wis disimpen</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Bagekake</translation>
    </message>
    <message>
        <source>Speech to Text Language</source>
        <comment>sttLanguage</comment>
        <translation>Basa Wicara dadi Teks</translation>
    </message>
    <message>
        <source>You are able to alternate between OpenAI and TIRMO Service.</source>
        <comment>switch_between_openai_tirmo</comment>
        <translation>Sampeyan bisa gonta-ganti antarane OpenAI lan Layanan TIRMO.</translation>
    </message>
    <message>
        <source>Temperature Value(0-1.0)</source>
        <comment>temperatureValue</comment>
        <translation>Nilai Suhu (0-1.0)</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>title</comment>
        <translation>Judhul</translation>
    </message>
    <message>
        <source>Translation</source>
        <comment>translation</comment>
        <translation>Terjemahan</translation>
    </message>
    <message>
        <source>Translation Review Expert</source>
        <comment>translation_review_title</comment>
        <translation>Ahli Mriksa Terjemahan</translation>
    </message>
    <message>
        <source>Text to Speech Language</source>
        <comment>ttsLanguage</comment>
        <translation>Basa Teks dadi Wicara</translation>
    </message>
    <message>
        <source>Type a message</source>
        <comment>type_a_message</comment>
        <translation>Ketik pesen</translation>
    </message>
    <message>
        <source>World Class Engineer</source>
        <comment>word_class_engineer_title</comment>
        <translation>Insinyur Kelas Donya</translation>
    </message>
    <message>
        <source>You are world-class personal assistant</source>
        <comment>you_are_my_world_class_assistant</comment>
        <translation>Sampeyan asisten pribadi kelas donya</translation>
    </message>
</context>
</TS>
