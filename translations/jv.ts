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
    <message>
        <source>Please wait until the current reply is complete</source>
        <comment>reply_in_progress</comment>
        <translation>Mangga ngentosi nganti wangsulan saiki rampung</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard</source>
        <comment>clipboard_copy_failed</comment>
        <translation>Ora bisa nyalin menyang clipboard</translation>
    </message>
    <message>
        <source>No system keyring is available. API keys you enter work normally but are kept only until Zelvo closes; they are never written to disk unprotected.</source>
        <comment>keyring_unavailable_notice</comment>
        <translation>Ora ana keyring sistem. Kunci API sing sampeyan lebokake bisa dienggo kaya biasane, nanging mung disimpen nganti Zelvo ditutup; ora tau ditulis menyang disk tanpa pangreksa.</translation>
    </message>
    <message>
        <source>The saved assistants could not be read, so they are not shown. They have been left unchanged.</source>
        <comment>prompt_list_unreadable</comment>
        <translation>Asisten sing disimpen ora bisa diwaca, mula ora ditampilake. Asisten kasebut ora diowahi.</translation>
    </message>
    <message>
        <source>The preferences store is not available: settings cannot be read or saved.</source>
        <comment>preferences_store_unavailable</comment>
        <translation>Panyimpenan preferensi ora kasedhiya: setelan ora bisa diwaca utawa disimpen.</translation>
    </message>
    <message>
        <source>These stored settings hold a value of the wrong type and show their defaults until you save: %1</source>
        <comment>settings_wrong_type</comment>
        <translation>Setelan sing disimpen iki isine nilai kanthi jinis sing salah lan nuduhake nilai gawan nganti sampeyan nyimpen: %1</translation>
    </message>
    <message>
        <source>Not a number: use digits with a decimal point, for example 0.7</source>
        <comment>temperature_not_a_number</comment>
        <translation>Dudu angka: gunakake digit nganggo titik desimal, contone 0.7</translation>
    </message>
    <message>
        <source>Unable to get temporary directory</source>
        <comment>temporary_directory_unavailable</comment>
        <translation>Ora bisa njupuk direktori sementara</translation>
    </message>
    <message>
        <source>The temporary files were not deleted: %1 is not the application's own directory</source>
        <comment>temporary_directory_not_own</comment>
        <translation>Berkas sementara ora dibusak: %1 dudu direktori duweke aplikasi</translation>
    </message>
    <message>
        <source>Unable to delete the temporary files</source>
        <comment>temporary_files_not_deleted</comment>
        <translation>Ora bisa mbusak berkas sementara</translation>
    </message>
    <message>
        <source>The change log is not available.</source>
        <comment>changelog_unavailable</comment>
        <translation>Cathetan owah-owahan ora kasedhiya.</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>back</comment>
        <translation>Bali</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>about_application_name</comment>
        <translation>Babagan %1</translation>
    </message>
    <message>
        <source>Licenses</source>
        <comment>licenses</comment>
        <translation>Lisensi</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <comment>share_send_by_email</comment>
        <translation>Kirim liwat e-mail</translation>
    </message>
    <message>
        <source>Save as…</source>
        <comment>share_save_as</comment>
        <translation>Simpen minangka…</translation>
    </message>
    <message>
        <source>No e-mail program is set up</source>
        <comment>no_email_program</comment>
        <translation>Durung ana program e-mail sing disetel</translation>
    </message>
    <message>
        <source>No file dialog is available</source>
        <comment>no_file_dialog</comment>
        <translation>Ora ana dialog berkas sing kasedhiya</translation>
    </message>
    <message>
        <source>Saved</source>
        <comment>file_saved</comment>
        <translation>Wis disimpen</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <comment>text_files_filter</comment>
        <translation>Berkas teks (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <comment>all_files_filter</comment>
        <translation>Kabeh berkas (*)</translation>
    </message>
    <message>
        <source>Only local files can be written</source>
        <comment>only_local_files</comment>
        <translation>Mung berkas lokal sing bisa ditulis</translation>
    </message>
    <message>
        <source>The speech model could not be loaded</source>
        <comment>speech_model_not_loaded</comment>
        <translation>Model swara ora bisa dimuat</translation>
    </message>
    <message>
        <source>Speech recognition could not start</source>
        <comment>speech_recognition_not_started</comment>
        <translation>Pangenalan swara ora bisa diwiwiti</translation>
    </message>
    <message>
        <source>Speech recognition failed</source>
        <comment>speech_recognition_failed</comment>
        <translation>Pangenalan swara gagal</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <comment>no_microphone</comment>
        <translation>Ora ana mikrofon sing ditemokake</translation>
    </message>
    <message>
        <source>The microphone offers no usable audio format</source>
        <comment>microphone_no_usable_format</comment>
        <translation>Mikrofon ora nyedhiyakake format audio sing bisa dienggo</translation>
    </message>
    <message>
        <source>The microphone could not be opened</source>
        <comment>microphone_not_opened</comment>
        <translation>Mikrofon ora bisa dibukak</translation>
    </message>
    <message>
        <source>The microphone stopped delivering audio</source>
        <comment>microphone_stopped</comment>
        <translation>Mikrofon mandheg ngirim swara</translation>
    </message>
    <message>
        <source>No speech recognition model is installed</source>
        <comment>no_speech_model_installed</comment>
        <translation>Durung ana model pangenalan swara sing dipasang</translation>
    </message>
    <message>
        <source>Send message</source>
        <comment>send_message</comment>
        <translation>Kirim pesen</translation>
    </message>
    <message>
        <source>Dictate a message</source>
        <comment>voice_input</comment>
        <translation>Dikte pesen</translation>
    </message>
    <message>
        <source>New prompt</source>
        <comment>new_prompt</comment>
        <translation>Prompt anyar</translation>
    </message>
    <message>
        <source>Reset all settings? This deletes your settings and the API key and TIRMO key kept in the keyring, then closes Zelvo. Your prompts and conversations stay.</source>
        <comment>reset_settings_confirmation</comment>
        <translation>Reset kabèh setélan? Iki bakal mbusak setélan panjenengan lan kunci API sarta kunci TIRMO sing disimpen ing keyring, banjur Zelvo ditutup. Prompt lan obrolan panjenengan tetep ana.</translation>
    </message>
    <message>
        <source>Requests go to %1</source>
        <comment>requests_go_to</comment>
        <translation>Panjaluk dikirim menyang %1</translation>
    </message>
    <message>
        <source>Not a web address: use the server's address, e.g. http://localhost:8080 or https://api.example.com/v1</source>
        <comment>base_url_not_web_address</comment>
        <translation>Dudu alamat web: tulisen alamat server, contoné http://localhost:8080 utawa https://api.example.com/v1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <comment>cli_usage</comment>
        <translation>Panganggone: %1 [pilihan]</translation>
    </message>
    <message>
        <source>A desktop chat client for large language models.</source>
        <comment>cli_description</comment>
        <translation>Klien obrolan desktop kanggo model basa gedhe.</translation>
    </message>
    <message>
        <source>Options:</source>
        <comment>cli_options_heading</comment>
        <translation>Pilihan:</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <comment>cli_help_option</comment>
        <translation>Tampilake pitulung iki banjur metu</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <comment>cli_version_option</comment>
        <translation>Tampilake versi banjur metu</translation>
    </message>
    <message>
        <source>Qt's standard options, such as -platform &lt;name&gt;, are passed on to Qt.</source>
        <comment>cli_qt_options</comment>
        <translation>Pilihan standar Qt, kayata -platform &lt;jeneng&gt;, diterusake menyang Qt.</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <comment>cli_unknown_option</comment>
        <translation>Pilihan ora dikenal: %1</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <comment>cli_unexpected_argument</comment>
        <translation>Argumen sing ora dikarepake: %1</translation>
    </message>
    <message>
        <source>The option %1 needs a value</source>
        <comment>cli_missing_value</comment>
        <translation>Pilihan %1 butuh nilai</translation>
    </message>
    <message>
        <source>Try "%1 --help" for the list of options.</source>
        <comment>cli_try_help</comment>
        <translation>Coba "%1 --help" kanggo ndeleng dhaptar pilihan.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <comment>keyboard_shortcuts</comment>
        <translation>Trabasan keyboard</translation>
    </message>
    <message>
        <source>Go to the message field</source>
        <comment>shortcut_focus_input</comment>
        <translation>Menyang kolom pesen</translation>
    </message>
    <message>
        <source>Previous prompt</source>
        <comment>shortcut_previous_prompt</comment>
        <translation>Prompt sadurungé</translation>
    </message>
    <message>
        <source>Next prompt</source>
        <comment>shortcut_next_prompt</comment>
        <translation>Prompt sabanjuré</translation>
    </message>
    <message>
        <source>Copy the last reply</source>
        <comment>shortcut_copy_last_reply</comment>
        <translation>Salin wangsulan pungkasan</translation>
    </message>
    <message>
        <source>New line in the message</source>
        <comment>shortcut_new_line</comment>
        <translation>Baris anyar ing pesen</translation>
    </message>
    <message>
        <source>Close the dialog, sheet or page; stop a pending reply</source>
        <comment>shortcut_close</comment>
        <translation>Tutup dialog, lembar utawa kaca; mandhegaké wangsulan sing lagi teka</translation>
    </message>
    <message>
        <source>Actions of the selected prompt or message</source>
        <comment>shortcut_actions</comment>
        <translation>Tumindak prompt utawa pesen sing dipilih</translation>
    </message>
    <message>
        <source>Stop the reply</source>
        <comment>stop_reply</comment>
        <translation>Mandhegake wangsulan</translation>
    </message>
    <message>
        <source>The reply was cut at its size limit</source>
        <comment>reply_cut_at_limit</comment>
        <translation>Wangsulan dipotong ing wates ukurané</translation>
    </message>
    <message>
        <source>The preferences file cannot be opened, so nothing you change could be saved. Zelvo will not start until it can be opened, and has left the file unchanged.</source>
        <comment>preferences_file_unusable</comment>
        <translation>Berkas preferensi ora bisa dibukak, dadi owah-owahan apa wae ora bakal bisa disimpen. Zelvo ora bakal miwiti nganti berkas kasebut bisa dibukak, lan berkas kasebut ora diowahi.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <comment>preferences_file_path</comment>
        <translation>Berkas: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <comment>preferences_file_reason</comment>
        <translation>Alesan: %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>preferences_file_quit</comment>
        <translation>Metu</translation>
    </message>
    <message>
        <source>Changes can't be saved: %1</source>
        <comment>changes_not_saved</comment>
        <translation>Owah-owahan ora bisa disimpen: %1</translation>
    </message>
    <message>
        <source>Refresh models</source>
        <comment>refresh_models</comment>
        <translation>Anyarake model</translation>
    </message>
    <message>
        <source>Could not get the server's models: %1</source>
        <comment>server_models_failed</comment>
        <translation>Ora bisa njupuk model saka server: %1</translation>
    </message>
    <message>
        <source>Local server</source>
        <comment>local_server</comment>
        <translation>Server lokal</translation>
    </message>
    <message>
        <source>No model server found on this computer (127.0.0.1)</source>
        <comment>local_server_none</comment>
        <translation>Ora ana server model ing komputer iki (127.0.0.1)</translation>
    </message>
    <message>
        <source>%1 (%2 models)</source>
        <comment>local_server_entry</comment>
        <translation>%1 (%2 model)</translation>
    </message>
    <message>
        <source>Search messages</source>
        <comment>search_messages</comment>
        <translation>Golek pesen</translation>
    </message>
    <message>
        <source>No messages found</source>
        <comment>search_no_results</comment>
        <translation>Ora ana pesen sing ketemu</translation>
    </message>
    <message>
        <source>Export conversation</source>
        <comment>export_conversation</comment>
        <translation>Ekspor obrolan</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <comment>export_markdown</comment>
        <translation>Simpen minangka Markdown</translation>
    </message>
    <message>
        <source>Save as JSON</source>
        <comment>export_json</comment>
        <translation>Simpen minangka JSON</translation>
    </message>
    <message>
        <source>Copy conversation</source>
        <comment>copy_conversation</comment>
        <translation>Salin obrolan</translation>
    </message>
    <message>
        <source>Conversation copied</source>
        <comment>conversation_copied</comment>
        <translation>Obrolan wis disalin</translation>
    </message>
    <message>
        <source>User</source>
        <comment>export_role_user</comment>
        <translation>Panganggo</translation>
    </message>
    <message>
        <source>Assistant</source>
        <comment>export_role_assistant</comment>
        <translation>Asisten</translation>
    </message>
    <message>
        <source>Thinking</source>
        <comment>export_thinking</comment>
        <translation>Pamikiran</translation>
    </message>
    <message>
        <source>Model</source>
        <comment>chat_model</comment>
        <translation>Modhèl</translation>
    </message>
    <message>
        <source>Jump to the latest message</source>
        <comment>jump_to_latest</comment>
        <translation>Menyang pesen paling anyar</translation>
    </message>
    <message>
        <source>Thinking</source>
        <comment>thinking</comment>
        <translation>Pamikiran</translation>
    </message>
    <message>
        <source>Thinking… %1 s</source>
        <comment>thinking_for_seconds</comment>
        <translation>Lagi mikir… %1 dtk</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <comment>regenerate</comment>
        <translation>Gawe maneh</translation>
    </message>
    <message>
        <source>Regenerate the last reply</source>
        <comment>shortcut_regenerate</comment>
        <translation>Gawe maneh wangsulan pungkasan</translation>
    </message>
    <message>
        <source>Edit and resend</source>
        <comment>edit_and_resend</comment>
        <translation>Owahi lan kirim maneh</translation>
    </message>
    <message>
        <source>Editing a sent message</source>
        <comment>editing_message</comment>
        <translation>Ngowahi pesen sing wis dikirim</translation>
    </message>
    <message>
        <source>Cancel editing</source>
        <comment>cancel_editing</comment>
        <translation>Batalake ngowahi</translation>
    </message>
    <message>
        <source>Replace this message?</source>
        <comment>replace_message_title</comment>
        <translation>Ganti pesen iki?</translation>
    </message>
    <message>
        <source>Sending replaces this message and removes the later messages of the conversation. Messages removed: %1</source>
        <comment>replace_message_confirmation</comment>
        <translation>Yen dikirim, pesen iki diganti lan pesen-pesen sabanjure ing obrolan dibusak. Pesen sing dibusak: %1</translation>
    </message>
    <message>
        <source>Replace and send</source>
        <comment>replace_and_send</comment>
        <translation>Ganti lan kirim</translation>
    </message>
    <message>
        <source>The conversation could not be saved: %1</source>
        <comment>export_failed</comment>
        <translation>Obrolan ora bisa disimpen: %1</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>appearance</comment>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>As the system</source>
        <comment>appearance_system</comment>
        <translation>Miturut sistem</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance_light</comment>
        <translation>Padhang</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>appearance_dark</comment>
        <translation>Peteng</translation>
    </message>
</context>
</TS>
