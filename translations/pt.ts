<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>About the Application</source>
        <comment>about</comment>
        <translation>Sobre o aplicativo</translation>
    </message>
    <message>
        <source>Assistants</source>
        <comment>assistants</comment>
        <translation>Assistentes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Code copied to clipboard</source>
        <comment>code_copied_to_clipboard</comment>
        <translation>Código copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Content</source>
        <comment>content</comment>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Continue Conversation</source>
        <comment>continueConversation</comment>
        <translation>Continuar conversa</translation>
    </message>
    <message>
        <source>Conversation records erased, you may restart the App.</source>
        <comment>conversationRecordsErased</comment>
        <translation>Histórico de conversas apagado, você pode reiniciar o aplicativo.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <comment>copied_to_clipboard</comment>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>copy</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>default_prompt_category</comment>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>All messages in current channel will be deleted</source>
        <comment>delete_all_messages_confirmation</comment>
        <translation>Todas as mensagens do canal atual serão excluídas</translation>
    </message>
    <message>
        <source>The prompt and the related messages will be deleted</source>
        <comment>delete_prompt_confirmation</comment>
        <translation>O prompt e as mensagens relacionadas serão excluídos</translation>
    </message>
    <message>
        <source>Edit prompt</source>
        <comment>edit_prompt</comment>
        <translation>Editar prompt</translation>
    </message>
    <message>
        <source>Enable TTS(Text to Speech)</source>
        <comment>enableTts</comment>
        <translation>Ativar TTS (texto para fala)</translation>
    </message>
    <message>
        <source>Press Enter Key to send</source>
        <comment>enable_enterkey_to_send</comment>
        <translation>Pressione Enter para enviar</translation>
    </message>
    <message>
        <source>Enable Stream Mode</source>
        <comment>enable_stream_mode</comment>
        <translation>Ativar modo de streaming</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <comment>failed_to_send_message</comment>
        <translation>Falha ao enviar a mensagem</translation>
    </message>
    <message>
        <source>Kindly configure the OpenAI API key in the settings</source>
        <comment>kindly_configure_openai_api_key</comment>
        <translation>Configure a chave de API da OpenAI nas configurações</translation>
    </message>
    <message>
        <source>Local Cache</source>
        <comment>localCache</comment>
        <translation>Cache local</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <comment>message_deleted</comment>
        <translation>Mensagem excluída</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noSttLanguagesAvailable</comment>
        <translation>Nenhum idioma disponível</translation>
    </message>
    <message>
        <source>No languages available</source>
        <comment>noTtsLanguagesAvailable</comment>
        <translation>Nenhum idioma disponível</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>ok</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>OpenAI API Key</source>
        <comment>openAIApiKey</comment>
        <translation>Chave de API da OpenAI</translation>
    </message>
    <message>
        <source>OpenAI URL</source>
        <comment>openAIBaseUrl</comment>
        <translation>URL da OpenAI</translation>
    </message>
    <message>
        <source>OpenAI API key not set</source>
        <comment>openai_api_key_not_set</comment>
        <translation>Chave de API da OpenAI não definida</translation>
    </message>
    <message>
        <source>Insert your TIRMO key.json</source>
        <comment>paste_your_tirmo_key</comment>
        <translation>Insira seu key.json do TIRMO</translation>
    </message>
    <message>
        <source>Prompt %1</source>
        <comment>prompt_number</comment>
        <translation>Prompt %1</translation>
    </message>
    <message>
        <source>Rephrase</source>
        <comment>rephrase</comment>
        <translation>Reformular</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>retry</comment>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save</comment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Select AI Model</source>
        <comment>selectModel</comment>
        <translation>Selecionar modelo de IA</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <comment>settings_saved</comment>
        <translation>Configurações salvas</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>share</comment>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Speech to Text Language</source>
        <comment>sttLanguage</comment>
        <translation>Idioma de fala para texto</translation>
    </message>
    <message>
        <source>You are able to alternate between OpenAI and TIRMO Service.</source>
        <comment>switch_between_openai_tirmo</comment>
        <translation>Você pode alternar entre a OpenAI e o serviço TIRMO.</translation>
    </message>
    <message>
        <source>Temperature Value(0-1.0)</source>
        <comment>temperatureValue</comment>
        <translation>Valor da temperatura (0-1.0)</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>title</comment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Translation</source>
        <comment>translation</comment>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Translation Review Expert</source>
        <comment>translation_review_title</comment>
        <translation>Especialista em revisão de tradução</translation>
    </message>
    <message>
        <source>Text to Speech Language</source>
        <comment>ttsLanguage</comment>
        <translation>Idioma de texto para fala</translation>
    </message>
    <message>
        <source>Type a message</source>
        <comment>type_a_message</comment>
        <translation>Digite uma mensagem</translation>
    </message>
    <message>
        <source>World Class Engineer</source>
        <comment>word_class_engineer_title</comment>
        <translation>Engenheiro de nível mundial</translation>
    </message>
    <message>
        <source>You are world-class personal assistant</source>
        <comment>you_are_my_world_class_assistant</comment>
        <translation>Você é um assistente pessoal de nível mundial</translation>
    </message>
    <message>
        <source>Please wait until the current reply is complete</source>
        <comment>reply_in_progress</comment>
        <translation>Aguarde até que a resposta atual termine</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard</source>
        <comment>clipboard_copy_failed</comment>
        <translation>Não foi possível copiar para a área de transferência</translation>
    </message>
    <message>
        <source>No system keyring is available. API keys you enter work normally but are kept only until Zelvo closes; they are never written to disk unprotected.</source>
        <comment>keyring_unavailable_notice</comment>
        <translation>Nenhum chaveiro do sistema está disponível. As chaves de API que você inserir funcionam normalmente, mas só são mantidas até o Zelvo ser fechado; nunca são gravadas no disco sem proteção.</translation>
    </message>
    <message>
        <source>The saved assistants could not be read, so they are not shown. They have been left unchanged.</source>
        <comment>prompt_list_unreadable</comment>
        <translation>Não foi possível ler os assistentes salvos, por isso eles não são exibidos. Eles foram mantidos sem alterações.</translation>
    </message>
    <message>
        <source>The preferences store is not available: settings cannot be read or saved.</source>
        <comment>preferences_store_unavailable</comment>
        <translation>O armazenamento de preferências não está disponível: as configurações não podem ser lidas nem salvas.</translation>
    </message>
    <message>
        <source>These stored settings hold a value of the wrong type and show their defaults until you save: %1</source>
        <comment>settings_wrong_type</comment>
        <translation>Estas configurações salvas têm um valor de tipo incorreto e mostram os valores padrão até que você salve: %1</translation>
    </message>
    <message>
        <source>Not a number: use digits with a decimal point, for example 0.7</source>
        <comment>temperature_not_a_number</comment>
        <translation>Não é um número: use dígitos com ponto decimal, por exemplo 0.7</translation>
    </message>
    <message>
        <source>Unable to get temporary directory</source>
        <comment>temporary_directory_unavailable</comment>
        <translation>Não foi possível obter o diretório temporário</translation>
    </message>
    <message>
        <source>The temporary files were not deleted: %1 is not the application's own directory</source>
        <comment>temporary_directory_not_own</comment>
        <translation>Os arquivos temporários não foram excluídos: %1 não é o diretório próprio do aplicativo</translation>
    </message>
    <message>
        <source>Unable to delete the temporary files</source>
        <comment>temporary_files_not_deleted</comment>
        <translation>Não foi possível excluir os arquivos temporários</translation>
    </message>
    <message>
        <source>The change log is not available.</source>
        <comment>changelog_unavailable</comment>
        <translation>O registro de alterações não está disponível.</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>back</comment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>about_application_name</comment>
        <translation>Sobre %1</translation>
    </message>
    <message>
        <source>Licenses</source>
        <comment>licenses</comment>
        <translation>Licenças</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <comment>share_send_by_email</comment>
        <translation>Enviar por e-mail</translation>
    </message>
    <message>
        <source>Save as…</source>
        <comment>share_save_as</comment>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>No e-mail program is set up</source>
        <comment>no_email_program</comment>
        <translation>Nenhum programa de e-mail está configurado</translation>
    </message>
    <message>
        <source>No file dialog is available</source>
        <comment>no_file_dialog</comment>
        <translation>Nenhuma caixa de diálogo de arquivos está disponível</translation>
    </message>
    <message>
        <source>Saved</source>
        <comment>file_saved</comment>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <comment>text_files_filter</comment>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <comment>all_files_filter</comment>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Only local files can be written</source>
        <comment>only_local_files</comment>
        <translation>Só é possível gravar arquivos locais</translation>
    </message>
    <message>
        <source>The speech model could not be loaded</source>
        <comment>speech_model_not_loaded</comment>
        <translation>Não foi possível carregar o modelo de voz</translation>
    </message>
    <message>
        <source>Speech recognition could not start</source>
        <comment>speech_recognition_not_started</comment>
        <translation>Não foi possível iniciar o reconhecimento de voz</translation>
    </message>
    <message>
        <source>Speech recognition failed</source>
        <comment>speech_recognition_failed</comment>
        <translation>Falha no reconhecimento de voz</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <comment>no_microphone</comment>
        <translation>Nenhum microfone encontrado</translation>
    </message>
    <message>
        <source>The microphone offers no usable audio format</source>
        <comment>microphone_no_usable_format</comment>
        <translation>O microfone não oferece nenhum formato de áudio utilizável</translation>
    </message>
    <message>
        <source>The microphone could not be opened</source>
        <comment>microphone_not_opened</comment>
        <translation>Não foi possível abrir o microfone</translation>
    </message>
    <message>
        <source>The microphone stopped delivering audio</source>
        <comment>microphone_stopped</comment>
        <translation>O microfone parou de enviar áudio</translation>
    </message>
    <message>
        <source>No speech recognition model is installed</source>
        <comment>no_speech_model_installed</comment>
        <translation>Nenhum modelo de reconhecimento de voz está instalado</translation>
    </message>
    <message>
        <source>Send message</source>
        <comment>send_message</comment>
        <translation>Enviar mensagem</translation>
    </message>
    <message>
        <source>Dictate a message</source>
        <comment>voice_input</comment>
        <translation>Ditar uma mensagem</translation>
    </message>
    <message>
        <source>New prompt</source>
        <comment>new_prompt</comment>
        <translation>Novo prompt</translation>
    </message>
    <message>
        <source>Reset all settings? This deletes your settings and the API key and TIRMO key kept in the keyring, then closes Zelvo. Your prompts and conversations stay.</source>
        <comment>reset_settings_confirmation</comment>
        <translation>Redefinir todas as configurações? Isso apaga suas configurações e a chave de API e a chave TIRMO guardadas no chaveiro e depois fecha o Zelvo. Seus prompts e conversas permanecem.</translation>
    </message>
    <message>
        <source>Requests go to %1</source>
        <comment>requests_go_to</comment>
        <translation>As solicitações vão para %1</translation>
    </message>
    <message>
        <source>Not a web address: use the server's address, e.g. http://localhost:8080 or https://api.example.com/v1</source>
        <comment>base_url_not_web_address</comment>
        <translation>Não é um endereço web: use o endereço do servidor, p. ex. http://localhost:8080 ou https://api.example.com/v1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <comment>cli_usage</comment>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>A desktop chat client for large language models.</source>
        <comment>cli_description</comment>
        <translation>Um cliente de chat para desktop para grandes modelos de linguagem.</translation>
    </message>
    <message>
        <source>Options:</source>
        <comment>cli_options_heading</comment>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <comment>cli_help_option</comment>
        <translation>Mostrar esta ajuda e sair</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <comment>cli_version_option</comment>
        <translation>Mostrar a versão e sair</translation>
    </message>
    <message>
        <source>Qt's standard options, such as -platform &lt;name&gt;, are passed on to Qt.</source>
        <comment>cli_qt_options</comment>
        <translation>As opções padrão do Qt, como -platform &lt;nome&gt;, são repassadas ao Qt.</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <comment>cli_unknown_option</comment>
        <translation>Opção desconhecida: %1</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <comment>cli_unexpected_argument</comment>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>The option %1 needs a value</source>
        <comment>cli_missing_value</comment>
        <translation>A opção %1 precisa de um valor</translation>
    </message>
    <message>
        <source>Try "%1 --help" for the list of options.</source>
        <comment>cli_try_help</comment>
        <translation>Experimente "%1 --help" para ver a lista de opções.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <comment>keyboard_shortcuts</comment>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Go to the message field</source>
        <comment>shortcut_focus_input</comment>
        <translation>Ir para o campo da mensagem</translation>
    </message>
    <message>
        <source>Previous prompt</source>
        <comment>shortcut_previous_prompt</comment>
        <translation>Prompt anterior</translation>
    </message>
    <message>
        <source>Next prompt</source>
        <comment>shortcut_next_prompt</comment>
        <translation>Próximo prompt</translation>
    </message>
    <message>
        <source>Copy the last reply</source>
        <comment>shortcut_copy_last_reply</comment>
        <translation>Copiar a última resposta</translation>
    </message>
    <message>
        <source>New line in the message</source>
        <comment>shortcut_new_line</comment>
        <translation>Nova linha na mensagem</translation>
    </message>
    <message>
        <source>Close the dialog, sheet or page; stop a pending reply</source>
        <comment>shortcut_close</comment>
        <translation>Fechar o diálogo, a folha ou a página; parar uma resposta em andamento</translation>
    </message>
    <message>
        <source>Actions of the selected prompt or message</source>
        <comment>shortcut_actions</comment>
        <translation>Ações do prompt ou da mensagem selecionada</translation>
    </message>
    <message>
        <source>Stop the reply</source>
        <comment>stop_reply</comment>
        <translation>Parar a resposta</translation>
    </message>
    <message>
        <source>The reply was cut at its size limit</source>
        <comment>reply_cut_at_limit</comment>
        <translation>A resposta foi cortada no limite de tamanho</translation>
    </message>
    <message>
        <source>The preferences file cannot be opened, so nothing you change could be saved. Zelvo will not start until it can be opened, and has left the file unchanged.</source>
        <comment>preferences_file_unusable</comment>
        <translation>Não é possível abrir o arquivo de preferências, portanto nenhuma alteração poderia ser salva. O Zelvo não será iniciado até que ele possa ser aberto e deixou o arquivo inalterado.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <comment>preferences_file_path</comment>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <comment>preferences_file_reason</comment>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>preferences_file_quit</comment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Changes can't be saved: %1</source>
        <comment>changes_not_saved</comment>
        <translation>Não é possível salvar as alterações: %1</translation>
    </message>
    <message>
        <source>Refresh models</source>
        <comment>refresh_models</comment>
        <translation>Atualizar modelos</translation>
    </message>
    <message>
        <source>Could not get the server's models: %1</source>
        <comment>server_models_failed</comment>
        <translation>Não foi possível obter os modelos do servidor: %1</translation>
    </message>
    <message>
        <source>Local server</source>
        <comment>local_server</comment>
        <translation>Servidor local</translation>
    </message>
    <message>
        <source>No model server found on this computer (127.0.0.1)</source>
        <comment>local_server_none</comment>
        <translation>Nenhum servidor de modelos encontrado neste computador (127.0.0.1)</translation>
    </message>
    <message>
        <source>%1 (%2 models)</source>
        <comment>local_server_entry</comment>
        <translation>%1 (%2 modelos)</translation>
    </message>
    <message>
        <source>Search messages</source>
        <comment>search_messages</comment>
        <translation>Pesquisar mensagens</translation>
    </message>
    <message>
        <source>No messages found</source>
        <comment>search_no_results</comment>
        <translation>Nenhuma mensagem encontrada</translation>
    </message>
    <message>
        <source>Export conversation</source>
        <comment>export_conversation</comment>
        <translation>Exportar conversa</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <comment>export_markdown</comment>
        <translation>Salvar como Markdown</translation>
    </message>
    <message>
        <source>Save as JSON</source>
        <comment>export_json</comment>
        <translation>Salvar como JSON</translation>
    </message>
    <message>
        <source>Copy conversation</source>
        <comment>copy_conversation</comment>
        <translation>Copiar conversa</translation>
    </message>
    <message>
        <source>Conversation copied</source>
        <comment>conversation_copied</comment>
        <translation>Conversa copiada</translation>
    </message>
    <message>
        <source>User</source>
        <comment>export_role_user</comment>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Assistant</source>
        <comment>export_role_assistant</comment>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Thinking</source>
        <comment>export_thinking</comment>
        <translation>Raciocínio</translation>
    </message>
    <message>
        <source>Model</source>
        <comment>chat_model</comment>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Jump to the latest message</source>
        <comment>jump_to_latest</comment>
        <translation>Ir para a mensagem mais recente</translation>
    </message>
    <message>
        <source>Thinking</source>
        <comment>thinking</comment>
        <translation>Raciocínio</translation>
    </message>
    <message>
        <source>Thinking… %1 s</source>
        <comment>thinking_for_seconds</comment>
        <translation>Pensando… %1 s</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <comment>regenerate</comment>
        <translation>Gerar novamente</translation>
    </message>
    <message>
        <source>Regenerate the last reply</source>
        <comment>shortcut_regenerate</comment>
        <translation>Gerar novamente a última resposta</translation>
    </message>
    <message>
        <source>Edit and resend</source>
        <comment>edit_and_resend</comment>
        <translation>Editar e reenviar</translation>
    </message>
    <message>
        <source>Editing a sent message</source>
        <comment>editing_message</comment>
        <translation>Editando uma mensagem enviada</translation>
    </message>
    <message>
        <source>Cancel editing</source>
        <comment>cancel_editing</comment>
        <translation>Cancelar edição</translation>
    </message>
    <message>
        <source>Replace this message?</source>
        <comment>replace_message_title</comment>
        <translation>Substituir esta mensagem?</translation>
    </message>
    <message>
        <source>Sending replaces this message and removes the later messages of the conversation. Messages removed: %1</source>
        <comment>replace_message_confirmation</comment>
        <translation>Ao enviar, esta mensagem é substituída e as mensagens posteriores da conversa são removidas. Mensagens removidas: %1</translation>
    </message>
    <message>
        <source>Replace and send</source>
        <comment>replace_and_send</comment>
        <translation>Substituir e enviar</translation>
    </message>
    <message>
        <source>The conversation could not be saved: %1</source>
        <comment>export_failed</comment>
        <translation>Não foi possível salvar a conversa: %1</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>appearance</comment>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>As the system</source>
        <comment>appearance_system</comment>
        <translation>Como o sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance_light</comment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>appearance_dark</comment>
        <translation>Escuro</translation>
    </message>
</context>
</TS>
