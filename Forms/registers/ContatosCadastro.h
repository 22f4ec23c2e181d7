#pragma once
// The contacts of the record a register shows or edits (a person's `CADASTROSCONTATOS`, a
// user's `USUARIOSCONTATOS`): the entry (type list, contact box masked after the type, detail
// box, add and delete), the list in one or two grids, and the text the record stores to find
// it by its contacts. What differs between registers is told by a `Definicao`.

#include "Query.h"
#include "Transacao.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <optional>

class MaskEdit;
class ModeloTabela;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class ContatosCadastro : public QObject {
    Q_OBJECT
public:
    // The contact box for a type: its mask and the captions of the contact and detail boxes;
    // a caption left out stays as it was.
    struct Forma {
        QString mascara;
        std::optional<QString> rotulo, rotuloDetalhes;
    };

    struct Definicao {
        QString tabela;           // "CADASTROSCONTATOS"
        QString prefixo;          // "CGC": the columns {prefixo}_CODIGO, _COD_CAD, _TIPO, ...
        QString gerador;          // fills {prefixo}_CODIGO
        QStringList chave;        // the key columns of the table
        QStringList sql;          // the lines of QryContatos; the last one is the order line
        QStringList titulos;      // captions of the columns type, contact, detail
        const char *nomeDetalhes; // the detail box's name
        bool rotuloDetalhes;      // the detail box has a caption that follows the type
        bool gradeDetalhe;        // a second grid, for the view panel
        bool ordenaETeclaDel;     // a title click sorts; Del in a grid deletes, in any mode
        bool formaAoDigitar;      // the type's form applies on every change, not only on leaving
        bool limpaSemContato;     // " Adicionar " with nothing to add empties the entry
        // The contact box by the type's class (TC_TIPO), by its name (wins over the class), for a
        // type of another class and for a typed name that is no type.
        QHash<int, Forma> porClasse;
        QHash<QString, Forma> porNome;
        Forma outraClasse, semTipo;
        // The stored text: "{type}: " before each contact; what ends a telephone (class 1),
        // whose parentheses and hyphens are left out, and any other contact; in code order
        // rather than in the order of the list.
        bool resumoComTipo;
        QString fimTelefone, fimContato;
        bool resumoPorCodigo;
    };

    ContatosCadastro(const Definicao &d, QWidget *pai);
    ~ContatosCadastro() override;

    QComboBox *ComboTipoContato;
    QLabel *LabelContato;
    QLabel *LabelDetalhes = nullptr; // when the definition has it
    MaskEdit *EditContato;
    QLineEdit *EditDetalhes;
    QPushButton *ButAdicionarContato, *ButExcluirContato;
    QTableView *GridContatos;                  // the entry's list
    QTableView *GridContatosDetalhe = nullptr; // the view panel's, when the definition has it

    Transacao TransQryContatos;
    Query QryContatos;
    Query QryCarregaTipoContatos;

    // Stores the record the contacts belong to (when needed) and gives its code; 0 when it could
    // not be stored.
    std::function<int()> gravaTitular;

    // Reads the contact types, in name order, into the type list (replacing its items).
    void carregaTipos();
    // The contacts of a record; an invalid code empties the list.
    void carrega(const QVariant &codigoTitular);
    // The entry is editable only while the record is inserted or altered.
    void setEditando(bool editando);
    bool editando() const { return editando_; }
    // LimpaCamposContato: mask removed, type and texts emptied, captions emptied.
    void LimpaCamposContato();
    // Mask and captions of the contact box for a type name.
    void aplicaTipo(const QString &tipo);

    void ButAdicionarContatoClick();
    // Deletes the selected contact after confirmation; a refusal leaves it listed.
    void excluiSelecionado();
    void ordenaPor(const QString &campo);

    // The text the record stores to be found by its contacts.
    QString resumo() const;
    // Deletes every contact of a record inside `tr` (not committed here).
    static void excluiDoTitular(const Definicao &d, Transacao &tr, int codigoTitular);

Q_SIGNALS:
    // A contact was stored (the window gives the state box its default when empty).
    void adicionado();
    // The focus entered the " Adicionar " button or the entry's list.
    void entrouContatos();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QString coluna(const char *nome) const;
    QTableView *criaGrade(QWidget *pai, const char *nome);
    int linhaDoTipo(const QString &tipo) const;
    const Definicao def_;
    ModeloTabela *modelo_;
    bool editando_ = false;
};
